/*
 * Edits one DatabankDocument that the window holds by value. Three list models read that document
 * for the sets, one set's characters and the live findings. The text fields, gender buttons and
 * picture box show the chosen character. Every edit goes through the document, and then changed()
 * refreshes the window: with structure true it rebuilds the lists and chooses again, and each time
 * it shows the document's notice, findings, title and command states. choose() moves the selection
 * to a set and row, with m_showing set so that the selection and text signals it causes are not
 * taken for user edits. Undo, Redo and Save belong to the window, reached through buttons, window
 * shortcuts and an event filter on the text fields.
 */
#include "databank/FrmDatabankEditor.h"

#include "databank/PictureName.h"
#include "databank/PortraitFile.h"
#include "platform/Announcer.h"
#include "platform/DataPaths.h"
#include "platform/DataText.h"
#include "platform/DroppedFile.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/PictureFolders.h"
#include "platform/PictureStore.h"
#include "platform/Prompter.h"
#include "platform/ScreenReader.h"
#include "platform/TextWriter.h"

#include <QAbstractListModel>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

using Field = DatabankDocument::Field;
using Gender = DatabankDocument::Gender;

// The sets, as the document holds them, header lines as written.
class EditorSetsModel : public QAbstractListModel
{
public:
    // Holds only a row count taken at renew(); rows are read from the document when drawn, so
    // renew() must follow any change to the number of sets.
    EditorSetsModel(const DatabankDocument& doc, QObject* parent) : QAbstractListModel(parent), m_doc(doc) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows)
            return {};
        // The set's header line as the document writes it, brackets included.
        return m_doc.setName(index.row());
    }
    void renew()
    {
        beginResetModel();
        m_rows = m_doc.setCount();
        endResetModel();
    }

private:
    const DatabankDocument& m_doc;
    int m_rows = 0;
};

// The names of one set's characters, read from the document when drawn.
class EditorCharactersModel : public QAbstractListModel
{
public:
    EditorCharactersModel(const DatabankDocument& doc, QObject* parent) : QAbstractListModel(parent), m_doc(doc) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows)
            return {};
        return m_doc.field(m_set, index.row(), Field::Name);
    }
    // A set out of range, -1 included, shows no rows. The count stays fixed until the next
    // showSet(), and changed(true) forces that call by making m_set differ.
    void showSet(int set)
    {
        beginResetModel();
        m_set = set;
        m_rows = set >= 0 && set < m_doc.setCount() ? m_doc.characterCount(set) : 0;
        endResetModel();
    }
    // One name typed: only its line is drawn again.
    void nameChanged(int row)
    {
        // Rows outside the count shown are ignored.
        if (row >= 0 && row < m_rows)
            emit dataChanged(index(row), index(row), {Qt::DisplayRole});
    }

private:
    const DatabankDocument& m_doc;
    int m_set = -1;
    int m_rows = 0;
};

// The live findings. Kept as copies, so a change replaces only the rows that differ: a key
// typed in one line changes that line's findings and leaves the list's other rows alone.
class EditorFindingsModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // A finding plus its own copy of the name it quotes, taken from the document when follow()
    // keeps it.
    struct Kept {
        DatabankCheck::Finding finding; // its name view left empty
        QString name;

        // Compares line, kind, number, both texts and the name, the parts this list tells findings
        // apart by.
        bool same(const DatabankCheck::Finding& f) const
        {
            return finding.line == f.line && finding.kind == f.kind && finding.number == f.number &&
                   sameText(finding.text, f.text) && sameText(finding.detail, f.detail) && name == f.name;
        }
        // A finding the document kept shares its texts with the copy here: no need to read them.
        static bool sameText(const QString& a, const QString& b)
        {
            // The size test comes first, so texts of different lengths are never compared
            // character by character; equal data pointers skip the comparison.
            return a.size() == b.size() && (a.constData() == b.constData() || a == b);
        }
    };

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_rows.size())
            return {};
        return lineAt(index.row());
    }
    QString lineAt(int row) const
    {
        const Kept& k = m_rows[size_t(row)];
        DatabankCheck::Finding f = k.finding;
        f.name = k.name;
        return FrmDatabankEditor::tr("Line %1: %2")
            .arg(numberText(qint64(f.line)), DatabankDocument::findingMessage(f));
    }
    // The databank line of a row, used to go there; row must be in range.
    qsizetype lineOf(int row) const { return m_rows[size_t(row)].finding.line; }

    // Compares the document's findings with the kept rows. It counts a matching head and tail,
    // rewrites the middle rows the two have in common and inserts or removes only the rest. For
    // old rows A B C D and new A X Y D: head 1, tail 1, both middles 2, so rows 1 to 2 are
    // rewritten and one dataChanged covers them.
    void follow(const DatabankDocument& doc)
    {
        const std::vector<DatabankCheck::Finding>& now = doc.findings();
        const auto keep = [&doc](const DatabankCheck::Finding& f) {
            Kept k{f, doc.findingName(f)};
            k.finding.name = {};
            return k;
        };
        const size_t n = now.size();
        size_t head = 0;
        while (head < n && head < m_rows.size() && m_rows[head].same(now[head]))
            ++head;
        size_t tail = 0;
        // The tail is bounded by what the head leaves on both sides, so the two never overlap, and
        // n - head cannot go below zero since head is at most n.
        while (tail < n - head && tail < m_rows.size() - head &&
               m_rows[m_rows.size() - 1 - tail].same(now[n - 1 - tail]))
            ++tail;
        const size_t oldMiddle = m_rows.size() - head - tail;
        const size_t newMiddle = n - head - tail;
        // Rows that stay rows are rewritten in place; only the difference is inserted or removed.
        const size_t common = std::min(oldMiddle, newMiddle);
        for (size_t i = 0; i < common; ++i)
            m_rows[head + i] = keep(now[head + i]);
        // Only rewritten rows are repainted; the head and tail keep their rows untouched.
        if (common > 0)
            emit dataChanged(index(int(head)), index(int(head + common - 1)), {Qt::DisplayRole});
        // For old A D and new A B C D: head 1, tail 1, old middle 0, new 2, common 0, so rows 1 to
        // 2 are inserted.
        if (newMiddle > oldMiddle) {
            const size_t at = head + common;
            beginInsertRows({}, int(at), int(at + newMiddle - oldMiddle - 1));
            // Appending shifts no kept rows, and reserve(n) grows the vector once for the whole
            // list.
            if (at == m_rows.size()) {
                // At the end (the whole list, when a file is opened): straight into place.
                m_rows.reserve(n);
                for (size_t i = at; i < head + newMiddle; ++i)
                    m_rows.push_back(keep(now[i]));
            } else {
                // Built aside first so the insert shifts the rest of m_rows only once.
                std::vector<Kept> more;
                more.reserve(newMiddle - oldMiddle);
                for (size_t i = at; i < head + newMiddle; ++i)
                    more.push_back(keep(now[i]));
                m_rows.insert(m_rows.begin() + qsizetype(at), std::make_move_iterator(more.begin()),
                              std::make_move_iterator(more.end()));
            }
            endInsertRows();
        } else if (oldMiddle > newMiddle) {
            const size_t at = head + common;
            // For old A B C D and new A D: old middle 2, new 0, common 0, so rows 1 to 2 are
            // removed.
            beginRemoveRows({}, int(at), int(at + oldMiddle - newMiddle - 1));
            m_rows.erase(m_rows.begin() + qsizetype(at), m_rows.begin() + qsizetype(at + oldMiddle - newMiddle));
            endRemoveRows();
        }
    }

private:
    std::vector<Kept> m_rows;
};

namespace
{

// The object name is what updateCommands() finds buttons by. A spoken text, when given, becomes
// the accessible name in place of the caption.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& spoken = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    if (!spoken.isEmpty())
        b->setAccessibleName(spoken);
    return b;
}

// Plain text so a name is never read as markup; the buddy ties the caption to the field it names.
QLabel* caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(Fonts::arial(9));
    l->setBuddy(buddy);
    return l;
}

// One row at a time and no editing. Uniform sizes let the view skip measuring each row of a long
// list.
QListView* list(QWidget* parent, const char* name, QAbstractItemModel* model, const QString& spoken)
{
    auto* v = new QListView(parent);
    v->setObjectName(QLatin1String(name));
    v->setModel(model);
    v->setUniformItemSizes(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setAccessibleName(spoken);
    ScreenReader::focusOnlyInList(v);
    return v;
}

// The first selected row, or -1 when there is none; the lists allow one.
int selectedRow(const QListView* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

bool isUndoKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo);
}

// Ctrl+Y and Ctrl+Shift+Z count as Redo whatever the platform's own Redo key is, matching the
// shortcuts made in buildControls().
bool isRedoKey(const QKeyEvent* key)
{
    const QKeyCombination c = key->keyCombination();
    return key->matches(QKeySequence::Redo) || c == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           c == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

// Takes a document already given its picture lookup. changed(true) builds the lists before
// choose() selects the first set with no character, or nothing in a databank without sets.
FrmDatabankEditor::FrmDatabankEditor(const Services& services, DatabankDocument document, const QString& path, Prepared,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services), m_doc(std::move(document)), m_path(path)
{
    setObjectName(QStringLiteral("FrmDatabankEditor"));
    ScreenReader::setRole(this, QAccessible::Window);
    Look::setBlackGround(this, Look::yellow);
    buildControls();
    changed(true);
    choose(m_doc.setCount() > 0 ? 0 : -1, -1);
    KeyboardUse::apply(this);
}

// Without Prepared, the picture lookup is set up first and the document handed on.
FrmDatabankEditor::FrmDatabankEditor(const Services& services, DatabankDocument document, const QString& path,
                                     QWidget* parent)
    : FrmDatabankEditor(services, lookingForPictures(services, std::move(document), path), path, Prepared{}, parent)
{
}

// Lists the picture folders once and keeps their upper-case file names in a set the lookup
// captures by value, so each name the document asks about is looked up in memory.
DatabankDocument FrmDatabankEditor::lookingForPictures(const Services& services, DatabankDocument document,
                                                       const QString& path)
{
    const QSet<QString> files = PictureFolders::upperCaseFileNames(pictureFolders(services, path));
    document.setPictureLookup([files](const QString& upper) { return files.contains(upper); });
    return document;
}

// Uses the shared store's folders only when that store serves this databank's folder; otherwise it
// searches from the databank's folder, an empty one for a databank with no file.
QStringList FrmDatabankEditor::pictureFolders(const Services& services, const QString& path)
{
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    if (services.pictures && !path.isEmpty() && services.pictures->databankFolder() == folder)
        return services.pictures->imageFolders();
    return PictureFolders::search(folder);
}

FrmDatabankEditor::~FrmDatabankEditor()
{
    // The lists read the document as long as they live (a list losing the focus on the way
    // out asks for its lines): they go before it does.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// On a file that cannot be opened, the problem is shown when there is a prompter and null is
// returned. A window that is made is returned without being shown.
FrmDatabankEditor* FrmDatabankEditor::open(const Services& services, const QString& path, QWidget* parent)
{
    // Told where pictures are before it reads the file, the document checks it once.
    DatabankDocument doc = lookingForPictures(services, DatabankDocument(), path);
    const DatabankDocument::OpenResult opened = doc.open(path);
    if (!opened.ok) {
        if (services.prompter)
            services.prompter->message(tr("Databank Editor"), opened.problem, Prompter::Icon::Warning);
        return nullptr;
    }
    return new FrmDatabankEditor(services, std::move(doc), path, Prepared{}, parent);
}

// Creates the models before the lists that show them, wires each control to its action and lays
// everything out. m_setCommands and m_characterCommands are the controls updateCommands() enables
// by what is chosen.
void FrmDatabankEditor::buildControls()
{
    resize(1040, 620);
    m_setsModel = new EditorSetsModel(m_doc, this);
    m_charactersModel = new EditorCharactersModel(m_doc, this);
    m_findingsModel = new EditorFindingsModel(this);

    // Sets: the list and what is done to it.
    m_sets = list(this, "LstSets", m_setsModel, tr("Sets"));
    Look::setListColours(m_sets, Look::yellow);
    auto* addSet = button(this, "CmdAddSet", tr("Add Set..."));
    auto* renameSet = button(this, "CmdRenameSet", tr("Rename Set..."));
    auto* removeSet = button(this, "CmdRemoveSet", tr("Remove Set"));
    auto* setUp = button(this, "CmdSetUp", tr("Up"), tr("Move set up"));
    auto* setDown = button(this, "CmdSetDown", tr("Down"), tr("Move set down"));
    // Add Set stays out of this group because it works with no set chosen.
    m_setCommands = {renameSet, removeSet, setUp, setDown};
    connect(addSet, &QPushButton::clicked, this, &FrmDatabankEditor::addSet);
    connect(renameSet, &QPushButton::clicked, this, &FrmDatabankEditor::renameSet);
    connect(removeSet, &QPushButton::clicked, this, &FrmDatabankEditor::removeSet);
    connect(setUp, &QPushButton::clicked, this, [this] { moveSet(-1); });
    connect(setDown, &QPushButton::clicked, this, [this] { moveSet(1); });
    // The chosen line is the selected one: a list's current line goes away with its focus.
    connect(m_sets->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // m_showing is set while choose() moves the selection itself, so that move does not call
        // choose() again.
        if (!m_showing)
            choose(selectedRow(m_sets), -1);
    });

    // Characters of the chosen set.
    m_characters = list(this, "LstCharacters", m_charactersModel, tr("Characters of the set"));
    Look::setListColours(m_characters, Look::red);
    auto* addCharacter = button(this, "CmdAddCharacter", tr("Add Character..."));
    auto* removeCharacter = button(this, "CmdRemoveCharacter", tr("Remove Character"));
    auto* characterUp = button(this, "CmdCharacterUp", tr("Up"), tr("Move character up"));
    auto* characterDown = button(this, "CmdCharacterDown", tr("Down"), tr("Move character down"));
    m_moveTarget = new QComboBox(this);
    m_moveTarget->setObjectName(QStringLiteral("CmbMoveTo"));
    m_moveTarget->setAccessibleName(tr("Set to move the character to"));
    auto* moveToSet = button(this, "CmdMoveToSet", tr("Move to Set"));
    // Add Character is left out and enabled on its own in updateCommands(), since it needs only a
    // set.
    m_characterCommands = {removeCharacter, characterUp, characterDown, m_moveTarget, moveToSet};
    connect(addCharacter, &QPushButton::clicked, this, &FrmDatabankEditor::addCharacter);
    connect(removeCharacter, &QPushButton::clicked, this, &FrmDatabankEditor::removeCharacter);
    connect(characterUp, &QPushButton::clicked, this, [this] { moveCharacter(-1); });
    connect(characterDown, &QPushButton::clicked, this, [this] { moveCharacter(1); });
    connect(moveToSet, &QPushButton::clicked, this, &FrmDatabankEditor::moveToSet);
    connect(m_characters->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_showing)
            choose(m_set, selectedRow(m_characters));
    });

    // The chosen character.
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("TxtName"));
    m_name->setAccessibleName(tr("Name"));
    m_source = new QLineEdit(this);
    m_source->setObjectName(QStringLiteral("TxtSource"));
    m_source->setAccessibleName(tr("Source"));
    m_bio = new QPlainTextEdit(this);
    m_bio->setObjectName(QStringLiteral("TxtBio"));
    m_bio->setAccessibleName(tr("Bio"));
    m_name->setMinimumWidth(240);
    m_bio->setTabChangesFocus(true);
    m_bio->setUndoRedoEnabled(false); // the window's Undo takes every change back
    // The filter sends Undo and Redo keys to the window and ends typing when a field loses the
    // focus.
    for (QWidget* w : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_source), static_cast<QWidget*>(m_bio)}) {
        Look::setTextColour(w, Look::white);
        w->installEventFilter(this);
    }
    // textEdited fires only for the user's typing, not for setText() in showFields(). The bio
    // editor has no such signal, so its handler tests m_showing.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) { fieldEdited(Field::Name, t); });
    connect(m_source, &QLineEdit::textEdited, this, [this](const QString& t) { fieldEdited(Field::Source, t); });
    connect(m_bio, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            fieldEdited(Field::Bio, m_bio->toPlainText());
    });

    m_genderFrame = new QGroupBox(tr("Gender"), this);
    m_genderFrame->setObjectName(QStringLiteral("FraGender"));
    m_male = new QRadioButton(tr("Male"), m_genderFrame);
    m_male->setObjectName(QStringLiteral("OptMale"));
    m_female = new QRadioButton(tr("Female"), m_genderFrame);
    m_female->setObjectName(QStringLiteral("OptFemale"));
    auto* genderRow = new QHBoxLayout(m_genderFrame);
    genderRow->addWidget(m_male);
    genderRow->addWidget(m_female);
    genderRow->addStretch();
    // clicked, not toggled: showFields() checking a button from code is not taken for a choice.
    connect(m_male, &QRadioButton::clicked, this, [this] { genderClicked(Gender::Male); });
    connect(m_female, &QRadioButton::clicked, this, [this] { genderClicked(Gender::Female); });

    m_fieldNote = new QLabel(this);
    m_fieldNote->setObjectName(QStringLiteral("LblFieldNote"));
    m_fieldNote->setTextFormat(Qt::PlainText);
    m_fieldNote->setWordWrap(true);
    m_fieldNote->setFont(Fonts::arial(9));
    Look::setTextColour(m_fieldNote, Look::cyan);
    m_soundText = button(this, "CmdUseReplacement", tr("Use the Replacement"));
    m_soundText->resize(m_soundText->sizeHint()); // its size while hidden is the one it shows in
    m_soundText->hide();
    connect(m_soundText, &QPushButton::clicked, this, &FrmDatabankEditor::useSoundText);

    // The picture: dropped on, or chosen.
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("PicCharacter"));
    m_picture->setFixedSize(kPictureBox + QSize(2, 2));
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setAlignment(Qt::AlignCenter);
    Look::setTextColour(m_picture, Look::red);
    DroppedFile::openOnDrop(m_picture, [this](const QString& file) { takePicture(file); });
    m_pictureNote = new QLabel(this);
    m_pictureNote->setObjectName(QStringLiteral("LblPicture"));
    m_pictureNote->setTextFormat(Qt::PlainText);
    m_pictureNote->setWordWrap(true);
    m_pictureNote->setFont(Fonts::arial(8.25, false));
    auto* choosePicture = button(this, "CmdChoosePicture", tr("Choose Picture..."));
    connect(choosePicture, &QPushButton::clicked, this, &FrmDatabankEditor::choosePicture);
    // The fields and the picture button are enabled only while a character is chosen.
    m_characterCommands << m_name << m_source << m_bio << m_genderFrame << choosePicture;

    // The live check.
    m_findingsSummary = new QLabel(this);
    m_findingsSummary->setObjectName(QStringLiteral("LblFindings"));
    m_findingsSummary->setTextFormat(Qt::PlainText);
    m_findingsSummary->setFont(Fonts::arial(9));
    m_findings = list(this, "LstFindings", m_findingsModel, tr("Findings"));
    m_findings->setWordWrap(false);
    m_findings->setFont(Fonts::arial(9, false));
    Look::setListColours(m_findings, Look::yellow);
    // activated and clicked both lead to the finding's line, so the keyboard and a single click
    // both work.
    connect(m_findings, &QListView::activated, this, [this](const QModelIndex& i) { findingActivated(i.row()); });
    connect(m_findings, &QListView::clicked, this, [this](const QModelIndex& i) { findingActivated(i.row()); });

    m_undo = button(this, "CmdUndo", tr("Undo"));
    m_redo = button(this, "CmdRedo", tr("Redo"));
    m_save = button(this, "CmdSave", tr("Save"));
    auto* saveAs = button(this, "CmdSaveAs", tr("Save As..."));
    auto* close = button(this, "CmdClose", tr("Close"));
    connect(m_undo, &QPushButton::clicked, this, &FrmDatabankEditor::undo);
    connect(m_redo, &QPushButton::clicked, this, &FrmDatabankEditor::redo);
    connect(m_save, &QPushButton::clicked, this, &FrmDatabankEditor::save);
    connect(saveAs, &QPushButton::clicked, this, &FrmDatabankEditor::saveAs);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The keys work wherever the focus is; the text fields hand theirs to the window.
    const auto shortcut = [this](const QKeySequence& keys, void (FrmDatabankEditor::*act)()) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, act);
    };
    // The helper takes a member with no result, so each Undo and Redo key gets its own shortcut
    // here.
    shortcut(QKeySequence::Undo, &FrmDatabankEditor::undo);
    shortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z), &FrmDatabankEditor::redo);
    shortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Y), &FrmDatabankEditor::redo);
    const auto saveKey = new QShortcut(QKeySequence::Save, this);
    // Save returns a bool, so it is called through a lambda, not through the helper above.
    connect(saveKey, &QShortcut::activated, this, [this] { save(); });

    m_announcer = new Announcer(this);

    // Left to right as the eye reads: sets, characters, the character; the findings below.
    auto* setColumn = new QVBoxLayout;
    setColumn->addWidget(caption(this, "LblSets", tr("Sets"), m_sets));
    setColumn->addWidget(m_sets, 1);
    auto* setButtons = new QGridLayout;
    setButtons->addWidget(addSet, 0, 0);
    setButtons->addWidget(renameSet, 0, 1);
    setButtons->addWidget(removeSet, 1, 0);
    auto* setMoves = new QHBoxLayout;
    setMoves->addWidget(setUp);
    setMoves->addWidget(setDown);
    setButtons->addLayout(setMoves, 1, 1);
    setColumn->addLayout(setButtons);

    auto* characterColumn = new QVBoxLayout;
    characterColumn->addWidget(caption(this, "LblCharacters", tr("Characters"), m_characters));
    characterColumn->addWidget(m_characters, 1);
    auto* characterButtons = new QGridLayout;
    characterButtons->addWidget(addCharacter, 0, 0);
    characterButtons->addWidget(removeCharacter, 0, 1);
    auto* characterMoves = new QHBoxLayout;
    characterMoves->addWidget(characterUp);
    characterMoves->addWidget(characterDown);
    characterButtons->addLayout(characterMoves, 1, 0);
    characterButtons->addWidget(moveToSet, 1, 1);
    characterButtons->addWidget(m_moveTarget, 2, 0, 1, 2);
    characterColumn->addLayout(characterButtons);

    auto* fields = new QGridLayout;
    fields->addWidget(caption(this, "LblName", tr("Name:"), m_name), 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(caption(this, "LblSource", tr("Source:"), m_source), 1, 0);
    fields->addWidget(m_source, 1, 1);
    fields->addWidget(m_genderFrame, 2, 1);
    fields->addWidget(caption(this, "LblBio", tr("Bio:"), m_bio), 3, 0, Qt::AlignTop);
    fields->addWidget(m_bio, 3, 1);
    fields->setRowStretch(3, 1);
    auto* note = new QHBoxLayout;
    note->addWidget(m_fieldNote, 1);
    note->addWidget(m_soundText);
    fields->addLayout(note, 4, 1);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(m_picture);
    pictureColumn->addWidget(m_pictureNote);
    pictureColumn->addWidget(choosePicture);
    pictureColumn->addStretch();
    m_pictureNote->setFixedWidth(kPictureBox.width() + 2);
    auto* characterPanel = new QHBoxLayout;
    characterPanel->addLayout(fields, 1);
    characterPanel->addLayout(pictureColumn);

    auto* top = new QHBoxLayout;
    top->addLayout(setColumn, 3);
    top->addLayout(characterColumn, 3);
    top->addLayout(characterPanel, 8);

    auto* commands = new QHBoxLayout;
    commands->addWidget(m_undo);
    commands->addWidget(m_redo);
    commands->addStretch();
    commands->addWidget(m_save);
    commands->addWidget(saveAs);
    commands->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(m_findingsSummary);
    layout->addWidget(m_findings, 1);
    layout->addLayout(commands);

    // Tab follows the layout's reading order; each pair links one widget to the next.
    QList<QWidget*> order{m_sets,       addSet,        renameSet,       removeSet,   setUp,         setDown,
                          m_characters, addCharacter,  removeCharacter, characterUp, characterDown, moveToSet,
                          m_moveTarget, m_name,        m_source,        m_male,      m_female,      m_bio,
                          m_soundText,  choosePicture, m_findings,      m_undo,      m_redo,        m_save,
                          saveAs,       close};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QString FrmDatabankEditor::folder() const
{
    // Empty while the databank has no file.
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
}

// The shared store serves only a databank in its own folder. Otherwise a store of the window's own
// is made on first use and pointed at the databank's folder whenever that differs or is empty, so
// Save As into another folder takes it along.
PictureStore& FrmDatabankEditor::pictures()
{
    // The same choice as pictureFolders() makes.
    PictureStore* shared = m_services.pictures;
    if (shared && !m_path.isEmpty() && shared->databankFolder() == folder())
        return *shared;
    if (!m_ownPictures)
        m_ownPictures = std::make_unique<PictureStore>();
    if (m_ownPictures->databankFolder() != folder() || folder().isEmpty())
        m_ownPictures->setDatabankFolder(folder());
    return *m_ownPictures;
}

void FrmDatabankEditor::updatePictureLookup()
{
    // Rebuilds the lookup from the current folder, after a picture is written or the file moves.
    m_doc = lookingForPictures(m_services, std::move(m_doc), m_path);
}

// Clamps the request first: a set past the end becomes the last one, and a row that names no
// character of the set, or any row with no set, becomes -1. With 3 sets, choose(5, 2) shows set 2,
// and row 2 only if that set has three characters. It then syncs both lists, clears a refused edit
// and shows the chosen character.
void FrmDatabankEditor::choose(int set, int row)
{
    if (set >= m_doc.setCount())
        set = m_doc.setCount() - 1;
    if (set < 0 || row >= m_doc.characterCount(set))
        row = -1;
    const bool otherSet = set != m_set;
    m_doc.endTyping();
    m_set = set;
    m_row = row;
    // Stays set while the selections move, so the lists' selectionChanged handlers leave the
    // choice alone.
    m_showing = true;
    if (otherSet)
        m_charactersModel->showSet(set);
    // setCurrentIndex with ClearAndSelect makes the row both current and the only one selected; an
    // invalid index clears the selection.
    const auto show = [](QListView* list, const QModelIndex& index) {
        if (!index.isValid()) {
            list->selectionModel()->clearSelection();
            return;
        }
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(index);
    };
    show(m_sets, set >= 0 ? m_setsModel->index(set) : QModelIndex());
    show(m_characters, row >= 0 ? m_charactersModel->index(row) : QModelIndex());
    m_showing = false;
    // A refused text belongs to the character being left, so its offer goes with it.
    m_refused.clear();
    m_soundText->hide();
    showNote({});
    showFields();
    updateCommands();
}

// structure true means sets or characters may have been added, removed, moved or renamed: the sets
// model, the Move to list and the characters model are rebuilt and the choice applied again. Every
// call then shows the document's notice, its findings, the title and the commands.
void FrmDatabankEditor::changed(bool structure)
{
    if (structure) {
        m_showing = true;
        m_setsModel->renew();
        {
            // Blocked so that clearing and refilling the combo box sends no index changes.
            const QSignalBlocker blocker(m_moveTarget);
            m_moveTarget->clear();
            // All at once: the list is told of them once.
            QStringList names;
            names.reserve(m_doc.setCount());
            for (int s = 0; s < m_doc.setCount(); ++s)
                names.append(m_doc.setName(s));
            m_moveTarget->addItems(names);
        }
        m_showing = false;
        const int set = m_set;
        // No real set is -2, so choose() always sees another set and rebuilds the characters
        // model.
        m_set = -2; // the list was made anew
        // With no set chosen but sets present, the first is taken. m_row is kept as the character
        // to choose, and choose() drops it when out of range.
        choose(set < 0 && m_doc.setCount() > 0 ? 0 : set, m_row);
    }
    if (const QString notice = m_doc.takeNotice(); !notice.isEmpty())
        say(notice);
    showFindings();
    updateTitle();
    updateCommands();
}

// Writes only the fields whose text differs, and m_showing keeps the bio's textChanged from
// reaching fieldEdited().
void FrmDatabankEditor::showFields()
{
    const bool has = m_row >= 0;
    m_showing = true;
    // A field being typed in keeps its cursor where it was; another one shows its start.
    const auto fill = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text) {
            const int at = edit->cursorPosition();
            edit->setText(text);
            // A cursor at 7 in the field being typed in, with new text 5 long, goes to 5; a field
            // without the focus goes to 0.
            edit->setCursorPosition(edit->hasFocus() ? std::min<int>(at, int(text.size())) : 0);
        }
    };
    fill(m_name, has ? m_doc.field(m_set, m_row, Field::Name) : QString());
    fill(m_source, has ? m_doc.field(m_set, m_row, Field::Source) : QString());
    const QString bio = has ? m_doc.field(m_set, m_row, Field::Bio) : QString();
    if (m_bio->toPlainText() != bio) {
        // The bio keeps its cursor only while it has the focus; otherwise it starts at 0.
        const int at = m_bio->hasFocus() ? m_bio->textCursor().position() : 0;
        m_bio->setPlainText(bio);
        QTextCursor cursor = m_bio->textCursor();
        cursor.setPosition(std::min<int>(at, int(bio.size())));
        m_bio->setTextCursor(cursor);
    }
    const Gender g = has ? m_doc.gender(m_set, m_row) : Gender::Unknown;
    // Neither button is checked for a gender the filters cannot read.
    m_male->setAutoExclusive(false);
    m_female->setAutoExclusive(false);
    m_male->setChecked(g == Gender::Male);
    m_female->setChecked(g == Gender::Female);
    // Exclusive again, so that a click still unchecks the other button.
    m_male->setAutoExclusive(true);
    m_female->setAutoExclusive(true);
    m_showing = false;
    showPicture();
}

// With no character, the box is empty and its spoken name says so. Otherwise the store loads the
// picture named after the character. Only Failed leaves the box empty. Any outcome but Loaded
// passes true to pictureName() and puts a note under the box naming the file it looked for.
void FrmDatabankEditor::showPicture()
{
    if (m_row < 0) {
        m_picture->clear();
        m_picture->setAccessibleName(tr("No character chosen"));
        m_pictureNote->clear();
        m_pictureNote->hide();
        return;
    }
    m_pictureNote->show();
    const QString name = m_doc.field(m_set, m_row, Field::Name);
    const PictureStore::Result r = pictures().loadFile(pictureFileName(name), kPictureBox);
    const bool standIn = r.outcome != PictureStore::Outcome::Loaded;
    if (r.outcome == PictureStore::Outcome::Failed)
        m_picture->clear();
    else
        m_picture->setPixmap(r.pixmap);
    m_picture->setAccessibleName(ScreenReader::pictureName(name, standIn));
    const QString file = pictureFileName(name);
    if (r.outcome == PictureStore::Outcome::Loaded)
        m_pictureNote->setText(QFileInfo(r.path).fileName());
    else if (r.outcome == PictureStore::Outcome::Fallback)
        m_pictureNote->setText(tr("No picture: %1 is not there. Drop one here.").arg(file));
    else
        m_pictureNote->setText(tr("The picture %1 could not be read.").arg(file));
}

void FrmDatabankEditor::showFindings()
{
    // After follow(), the list's rows match the count used below.
    m_findingsModel->follow(m_doc);
    const qsizetype n = qsizetype(m_doc.findings().size());
    m_findingsSummary->setText(n == 0 ? tr("No problems found.") : tr("Findings: %1").arg(numberText(qint64(n))));
}

void FrmDatabankEditor::updateTitle()
{
    // A databank with no file is titled as new.
    const QString file = m_path.isEmpty() ? tr("New databank") : QFileInfo(m_path).fileName();
    // The file's own "[*]" stays characters; the one after it marks unsaved changes.
    setWindowTitle(
        tr("%1[*] - Databank Editor").arg(QString(file).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"))));
    // Qt shows the unescaped [*] only while this flag is set.
    setWindowModified(m_doc.isModified());
}

// Enables the controls by what is chosen, then narrows the move buttons. A character can go up
// from its set's first row into the set before, and down from the last row into the next set, as
// moveCharacter() does.
void FrmDatabankEditor::updateCommands()
{
    for (QWidget* w : std::as_const(m_setCommands))
        w->setEnabled(m_set >= 0);
    for (QWidget* w : std::as_const(m_characterCommands))
        w->setEnabled(m_row >= 0);
    if (m_set >= 0) {
        findChild<QWidget*>(QStringLiteral("CmdSetUp"))->setEnabled(m_set > 0);
        findChild<QWidget*>(QStringLiteral("CmdSetDown"))->setEnabled(m_set + 1 < m_doc.setCount());
    }
    if (m_row >= 0) {
        findChild<QWidget*>(QStringLiteral("CmdCharacterUp"))->setEnabled(m_row > 0 || m_set > 0);
        findChild<QWidget*>(QStringLiteral("CmdCharacterDown"))
            ->setEnabled(m_row + 1 < m_doc.characterCount(m_set) || m_set + 1 < m_doc.setCount());
    }
    // Add Character needs only a set.
    findChild<QWidget*>(QStringLiteral("CmdAddCharacter"))->setEnabled(m_set >= 0);
    m_undo->setEnabled(m_doc.canUndo());
    m_redo->setEnabled(m_doc.canRedo());
    // The tooltips carry the document's text for the step each button would take.
    m_undo->setToolTip(m_doc.undoText());
    m_redo->setToolTip(m_doc.redoText());
}

void FrmDatabankEditor::showNote(const QString& text)
{
    // Out of sight while there is nothing to say: a reader meets no empty label.
    m_fieldNote->setText(text);
    m_fieldNote->setVisible(!text.isEmpty());
}

void FrmDatabankEditor::say(const QString& text)
{
    // Shows the text under the fields and gives it to the announcer, so it is also spoken.
    showNote(text);
    if (!text.isEmpty())
        m_announcer->announce(text);
}

void FrmDatabankEditor::problem(const QString& text)
{
    // Without a prompter the problem is not shown.
    if (m_services.prompter)
        m_services.prompter->message(tr("Databank Editor"), text, Prompter::Icon::Warning);
}

// Ignores edits made while the window fills its own fields, and edits with no character chosen.
// When the document takes the text, the note and offer go, and a new name also updates its list
// row and picture and tells of a shared picture. When it refuses, the typed text and its field are
// kept, and Use the Replacement appears only if soundText() changes the text and the result raises
// no field problem of its own.
void FrmDatabankEditor::fieldEdited(Field field, const QString& text)
{
    if (m_showing || m_row < 0)
        return;
    QString why;
    if (m_doc.setField(m_set, m_row, field, text, &why)) {
        m_refused.clear();
        m_soundText->hide();
        showNote({});
        // The structure is unchanged, so only notice, findings, title and commands are refreshed.
        changed(false);
        if (field == Field::Name) {
            m_charactersModel->nameChanged(m_row);
            showPicture();
            pointOutSharedPicture();
        }
        return;
    }
    // Refused: the field goes back to what the file holds, and the reason shows with the
    // text that could be written instead.
    m_refused = text;
    m_refusedField = int(field);
    const QString sound = DatabankDocument::soundText(text);
    const bool offer = sound != text && DatabankDocument::fieldProblem(field, sound).isEmpty();
    m_soundText->setVisible(offer);
    say(why);
    // Puts back the text the document holds, taking the refused keystroke out of the field.
    showFields();
}

// Finds the character's line among the findings by binary search, so those findings must be sorted
// by line. The first SamePicture finding on that line is spoken.
void FrmDatabankEditor::pointOutSharedPicture()
{
    // Said as the name is typed, not only listed: the user is looking at the name.
    const std::vector<DatabankCheck::Finding>& all = m_doc.findings();
    const qsizetype line = m_doc.lineOf(m_set, m_row);
    // Goes to the first finding whose line is not below the character's line.
    auto it = std::lower_bound(all.begin(), all.end(), line,
                               [](const DatabankCheck::Finding& f, qsizetype l) { return f.line < l; });
    for (; it != all.end() && it->line == line; ++it) {
        if (it->kind == DatabankCheck::Kind::SamePicture) {
            say(DatabankDocument::findingMessage(*it));
            return;
        }
    }
}

// Writes the replacement into the field it was offered for. It is worked out again from m_refused,
// the same text the offer was judged on.
void FrmDatabankEditor::useSoundText()
{
    if (m_refused.isEmpty() || m_row < 0)
        return;
    // Turned back into the field kept when the edit was refused.
    const auto field = Field(m_refusedField);
    const QString sound = DatabankDocument::soundText(m_refused);
    m_refused.clear();
    m_soundText->hide();
    QString why;
    if (m_doc.setField(m_set, m_row, field, sound, &why)) {
        showNote({});
        // Harmless when the field is not the name: the row only repaints.
        m_charactersModel->nameChanged(m_row);
        showFields();
        changed(false);
    } else {
        say(why);
    }
}

void FrmDatabankEditor::genderClicked(Gender gender)
{
    // A click on the gender already held calls nothing on the document.
    if (m_row < 0 || m_doc.gender(m_set, m_row) == gender)
        return;
    m_doc.setGender(m_set, m_row, gender);
    changed(false);
}

// Inserts after the chosen set, or first when none is chosen (m_set -1 gives 0). A refused name is
// shown and nothing changes.
void FrmDatabankEditor::addSet()
{
    if (!m_services.prompter)
        return;
    const std::optional<QString> name =
        m_services.prompter->input(tr("Add Set"), tr("Name of the new set:"), tr("New Set"));
    if (!name)
        return;
    const int at = m_set + 1;
    QString why;
    if (!m_doc.addSet(at, *name, &why)) {
        problem(why);
        return;
    }
    // Set before changed(true) so the new set becomes the choice, with no character.
    m_set = at;
    m_row = -1;
    changed(true);
}

void FrmDatabankEditor::renameSet()
{
    if (m_set < 0 || !m_services.prompter)
        return;
    // The header is written with its brackets, and the prompt offers the name without them: "[Sea
    // Tales]" is offered as "Sea Tales".
    QString now = m_doc.setName(m_set);
    if (now.startsWith(u'[') && now.endsWith(u']'))
        now = now.mid(1, now.size() - 2);
    const std::optional<QString> name = m_services.prompter->input(tr("Rename Set"), tr("New name of the set:"), now);
    if (!name)
        return;
    QString why;
    if (!m_doc.renameSet(m_set, *name, &why)) {
        problem(why);
        return;
    }
    changed(true);
}

void FrmDatabankEditor::removeSet()
{
    // changed(true) then clamps the choice, so removing the last set chooses the one before it.
    if (m_set < 0)
        return;
    m_doc.removeSet(m_set);
    m_row = -1;
    changed(true);
}

void FrmDatabankEditor::moveSet(int by)
{
    const int to = m_set + by;
    if (m_set < 0 || to < 0 || to >= m_doc.setCount())
        return;
    // The choice moves with the set.
    m_doc.moveSet(m_set, to);
    m_set = to;
    changed(true);
}

// Inserts after the chosen character, or at the end of the set with none chosen. The new character
// has two empty fields and Gender::Unknown.
void FrmDatabankEditor::addCharacter()
{
    if (m_set < 0 || !m_services.prompter)
        return;
    const std::optional<QString> name =
        m_services.prompter->input(tr("Add Character"), tr("Name of the new character:"), QString());
    if (!name)
        return;
    const int at = m_row < 0 ? m_doc.characterCount(m_set) : m_row + 1;
    QString why;
    if (!m_doc.addCharacter(m_set, at, *name, {}, {}, Gender::Unknown, &why)) {
        problem(why);
        return;
    }
    m_row = at;
    changed(true);
    // Ready for the rest of the name, or the next field.
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->end(false);
}

// The choice stays on the same row, or on the new last one; it becomes -1 when the set is left
// empty.
void FrmDatabankEditor::removeCharacter()
{
    if (m_row < 0)
        return;
    m_doc.removeCharacter(m_set, m_row);
    m_row = std::min(m_row, m_doc.characterCount(m_set) - 1);
    changed(true);
}

// Up from row 0 of set 2 goes to the end of set 1, row = that set's count. Down from the last row
// goes to row 0 of the next set. Past the first or last set nothing happens.
void FrmDatabankEditor::moveCharacter(int by)
{
    if (m_row < 0)
        return;
    int set = m_set;
    int row = m_row + by;
    // Past either end of its set the character moves on into the set beside it.
    if (row < 0) {
        if (--set < 0)
            return;
        row = m_doc.characterCount(set);
    } else if (row >= m_doc.characterCount(m_set)) {
        if (++set >= m_doc.setCount())
            return;
        row = 0;
    }
    m_doc.moveCharacter(m_set, m_row, set, row);
    m_set = set;
    m_row = row;
    changed(true);
}

void FrmDatabankEditor::moveToSet()
{
    // Appends the character to the set picked in the combo box. Its own set, or no pick, does
    // nothing.
    const int to = m_moveTarget->currentIndex();
    if (m_row < 0 || to < 0 || to >= m_doc.setCount() || to == m_set)
        return;
    const int row = m_doc.characterCount(to);
    m_doc.moveCharacter(m_set, m_row, to, row);
    m_set = to;
    m_row = row;
    changed(true);
}

void FrmDatabankEditor::undo()
{
    // showChangedLine() then rebuilds the window and goes to what the step changed.
    if (m_doc.canUndo()) {
        m_doc.undo();
        showChangedLine();
    }
}

void FrmDatabankEditor::redo()
{
    if (m_doc.canRedo()) {
        m_doc.redo();
        showChangedLine();
    }
}

void FrmDatabankEditor::showChangedLine()
{
    // Undo and Redo go to what they changed, as an editor's do.
    changed(true);
    const qsizetype line = m_doc.changedLine();
    int set = -1;
    int row = -1;
    // A line at or below 0 leaves the choice where changed(true) put it.
    if (line <= 0)
        return;
    // A line that no character is on is taken to the set setAt() gives, if any.
    if (!m_doc.findCharacter(line, set, row))
        set = m_doc.setAt(line);
    if (set >= 0)
        choose(set, row);
}

void FrmDatabankEditor::choosePicture()
{
    if (m_row < 0 || !m_services.prompter)
        return;
    Prompter::FileRequest request;
    request.title = tr("Choose Picture");
    request.filter = tr("(*.jpg *.jpeg *.png *.bmp *.gif *.webp) Pictures | *.jpg;*.jpeg;*.png;*.bmp;*.gif;*.webp");
    // Starts in the folder DataPaths::saveFolder() gives for the databank's folder; a cancelled
    // dialog does nothing.
    request.directory = DataPaths::saveFolder(folder());
    if (const std::optional<QString> file = m_services.prompter->openFile(request))
        takePicture(*file);
}

// Steps in order: the databank must have a file, since images go into the folder beside it. The
// name must give a stem through StripAlpha. The file must read as an image. Another character with
// the same stem is asked about before an existing shared picture is replaced. Each failure is
// shown and returns false.
bool FrmDatabankEditor::takePicture(const QString& file)
{
    if (m_row < 0)
        return false;
    if (m_path.isEmpty()) {
        problem(tr("Save the databank first: its pictures go into the folder images beside it."));
        return false;
    }
    const QString name = m_doc.field(m_set, m_row, Field::Name);
    const QString stem = StripAlpha(name);
    if (stem.isEmpty()) {
        problem(tr("The name %1 has no letter A to Z to name its picture by.").arg(name));
        return false;
    }
    const PortraitFile::Picture picture = PortraitFile::read(file);
    if (picture.image.isNull()) {
        problem(picture.problem);
        return false;
    }
    const QString images = QDir(folder()).filePath(QStringLiteral("images"));
    // Where PortraitFile puts stem.jpg in the images folder; used only to see whether a picture is
    // already there.
    const QString target = PortraitFile::target(images, stem + QStringLiteral(".jpg"));
    // Another character shown with the same picture keeps it unless the user says otherwise.
    QString other;
    // The outer test ends the search once the inner loop has found another character with the same
    // stem.
    for (int s = 0; s < m_doc.setCount() && other.isEmpty(); ++s)
        for (int r = 0; r < m_doc.characterCount(s); ++r) {
            if ((s != m_set || r != m_row) && StripAlpha(m_doc.field(s, r, Field::Name)) == stem) {
                other = m_doc.field(s, r, Field::Name);
                break;
            }
        }
    // Asked only when that picture already exists; with no prompter the picture is replaced
    // without asking.
    if (!other.isEmpty() && QFileInfo::exists(target) && m_services.prompter) {
        const QString replace = tr("Replace");
        const int chosen = m_services.prompter->choose(
            tr("Databank Editor"),
            tr("%1 is also the picture of %2. Replace it for both?").arg(QFileInfo(target).fileName(), other),
            {replace, tr("Cancel")}, Prompter::Icon::Question);
        // Anything but the first choice, Replace, cancels.
        if (chosen != 0)
            return false;
    }
    const PortraitFile::Written written = PortraitFile::write(picture.image, images, stem);
    PictureStore::picturesChanged();
    if (!written.ok) {
        problem(written.message);
        showPicture();
        return false;
    }
    // The new file joins the lookup before the picture is shown again and the findings refreshed.
    updatePictureLookup();
    showPicture();
    changed(false);
    return true;
}

// Goes to the character on the finding's line, or, when no character is on it, to the set setAt()
// gives; a line in no set does nothing.
void FrmDatabankEditor::findingActivated(int row)
{
    if (row < 0 || row >= m_findingsModel->rowCount())
        return;
    const qsizetype line = m_findingsModel->lineOf(row);
    int set = -1;
    int character = -1;
    if (!m_doc.findCharacter(line, set, character)) {
        set = m_doc.setAt(line);
        character = -1;
    }
    if (set < 0)
        return;
    choose(set, character);
}

bool FrmDatabankEditor::save()
{
    // A databank with no file yet goes through Save As.
    if (m_path.isEmpty())
        return saveAs();
    return saveTo(m_path);
}

bool FrmDatabankEditor::saveAs()
{
    // With no prompter there is no dialog and nothing is saved; a cancelled dialog also returns
    // false.
    if (!m_services.prompter)
        return false;
    Prompter::FileRequest request;
    request.title = tr("Save Databank As");
    request.filter = tr("(*.db) Database file | *.db");
    request.defaultSuffix = QStringLiteral("db");
    if (m_path.isEmpty()) {
        request.directory = DataPaths::saveFolder(QString());
        request.initialName = tr("New databank.db");
    } else {
        request.directory = DataPaths::saveFolder(folder());
        request.initialName = QFileInfo(m_path).fileName();
    }
    const std::optional<QString> path = m_services.prompter->saveFile(request);
    if (!path)
        return false;
    return saveTo(*path);
}

// On failure the path stays as it was and only the title is refreshed. On success a new path moves
// the picture lookup and picture to its folder, and m_onSaved is told the path last.
bool FrmDatabankEditor::saveTo(const QString& path)
{
    const SaveResult result = m_doc.save(path);
    if (!result.ok) {
        problem(result.message);
        updateTitle();
        return false;
    }
    const bool moved = path != m_path;
    m_path = path;
    if (moved) {
        updatePictureLookup();
        showPicture();
    }
    updateTitle();
    changed(false);
    if (m_onSaved)
        m_onSaved(path);
    return true;
}

// true lets the window close: nothing unsaved, no prompter to ask, Discard, or a Save that worked.
// Cancel, or a failed or cancelled save, returns false.
bool FrmDatabankEditor::settleChanges()
{
    if (!m_doc.isModified())
        return true;
    if (!m_services.prompter)
        return true;
    const QString file = m_path.isEmpty() ? tr("the new databank") : QFileInfo(m_path).fileName();
    const int chosen =
        m_services.prompter->choose(tr("Databank Editor"), tr("Save the changes to %1 before closing?").arg(file),
                                    {tr("Save"), tr("Discard"), tr("Cancel")}, Prompter::Icon::Question);
    if (chosen == 0)
        return save();
    return chosen == 1;
}

// Offers only Save and Discard, and save()'s result is not returned.
void FrmDatabankEditor::offerToSaveBeforeQuit()
{
    m_doc.endTyping();
    if (!m_doc.isModified() || !m_services.prompter)
        return;
    const QString file = m_path.isEmpty() ? tr("the new databank") : QFileInfo(m_path).fileName();
    const int chosen =
        m_services.prompter->choose(tr("Databank Editor"), tr("Tandemix is closing. Save the changes to %1?").arg(file),
                                    {tr("Save"), tr("Discard")}, Prompter::Icon::Question);
    if (chosen == 0)
        save();
}

bool FrmDatabankEditor::mayClose()
{
    // Ends typing before asking whether there are changes to settle.
    m_doc.endTyping();
    return settleChanges();
}

void FrmDatabankEditor::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open after Cancel or a failed save.
    if (mayClose())
        event->accept();
    else
        event->ignore();
}

bool FrmDatabankEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The text fields' own undo would take back keys the document never saw: Undo and Redo
    // are the window's everywhere.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool undoKey = isUndoKey(key);
        const bool redoKey = !undoKey && isRedoKey(key);
        if (undoKey || redoKey) {
            // Accepting ShortcutOverride keeps the window's shortcuts from firing for this key, so
            // the step is taken once, on the KeyPress.
            if (event->type() == QEvent::KeyPress) {
                if (undoKey)
                    undo();
                else
                    redo();
            }
            event->accept();
            return true;
        }
    }
    // Leaving a field ends its typing; the event still goes on to the field.
    if (event->type() == QEvent::FocusOut)
        m_doc.endTyping();
    return QWidget::eventFilter(watched, event);
}

// Built from lineAt(), word for word as the list shows the findings.
QStringList FrmDatabankEditor::shownFindings() const
{
    QStringList out;
    for (int r = 0; r < m_findingsModel->rowCount(); ++r)
        out << m_findingsModel->lineAt(r);
    return out;
}
