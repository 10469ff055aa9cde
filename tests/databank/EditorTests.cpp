// The databank editor driven through its controls: building a databank and saving it, the
// fields that refuse what would break a line, pictures dropped on the portrait, the live
// check, undo and redo from the keyboard, saving that fails, closing with changes, and the
// selector loading what was saved.
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "databank/DatabankCheck.h"
#include "databank/FrmDatabankEditor.h"
#include "databank/PictureName.h"
#include "databank/frmSelektor.h"
#include "platform/PictureFolders.h"
#include "platform/PictureStore.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace
{

const QByteArray kTwoSets = "[Heroes]\r\n"
                            "Ann|A nurse.|Lamps|F\r\n"
                            "Bob|A builder.|Bricks|M\r\n"
                            "[Villains]\r\n"
                            "Cruella|Fond of spots.|Spots|F\r\n";

QStringList rowsOf(QListView* list)
{
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        out << list->model()->index(r, 0).data().toString();
    return out;
}

// A picture of the given size, as a user's photo would be: wider than tall, two colours.
QString writePicture(const QTemporaryDir& dir, QSize size, const QString& name = QStringLiteral("photo.png"))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

} // namespace

class TstEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDatabankBuiltAndSavedGivesItsBytes();
    void editedFileKeepsWhatWasNotTouched();
    void fieldRefusesWhatBreaksALine_data();
    void fieldRefusesWhatBreaksALine();
    void droppedPictureBecomesThePortrait_data();
    void droppedPictureBecomesThePortrait();
    void findingsFollowTheTyping();
    void sharedPictureIsPointedOut();
    void findingLeadsToItsCharacter();
    void undoAndRedoKeys_data();
    void undoAndRedoKeys();
    void failedSaveKeepsTheFile();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();
    void savedDatabankLoadsInTheSelector();
    void programClosingOffersToSave_data();
    void programClosingOffersToSave();

private:
    FrmDatabankEditor& w() { return *m_editor; }
    void openEditor(const QByteArray& bytes);
    void newEditor();
    void activate();
    template <typename T = QWidget> T* control(const char* name)
    {
        T* c = w().findChild<T*>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    void click(const char* name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    void chooseCharacter(int set, int row)
    {
        auto* sets = control<QListView>("LstSets");
        QTest::mouseClick(sets->viewport(), Qt::LeftButton, {},
                          sets->visualRect(sets->model()->index(set, 0)).center());
        auto* characters = control<QListView>("LstCharacters");
        const QModelIndex index = characters->model()->index(row, 0);
        QTest::mouseClick(characters->viewport(), Qt::LeftButton, {}, characters->visualRect(index).center());
        QCOMPARE(w().currentSet(), set);
        QCOMPARE(w().currentRow(), row);
    }
    // What `tandemix --check` says of the bytes the editor would save, in the list's form.
    QStringList checkOfSaved();

    QTemporaryDir m_dir;
    QString m_file;
    ScriptedPrompter m_prompter;
    std::unique_ptr<FrmDatabankEditor> m_editor;
};

void TstEditor::init()
{
    QVERIFY(m_dir.isValid());
    m_prompter = ScriptedPrompter();
    m_file = m_dir.filePath(QStringLiteral("bank.db"));
}

void TstEditor::cleanup()
{
    m_editor.reset();
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
}

void TstEditor::openEditor(const QByteArray& bytes)
{
    TestFiles::writeBytes(m_file, bytes);
    m_editor.reset(FrmDatabankEditor::open(Services{&m_prompter, nullptr, nullptr}, m_file));
    QVERIFY(m_editor);
    for (const char* list : {"LstSets", "LstCharacters", "LstFindings"})
        new QAbstractItemModelTester(control<QListView>(list)->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, m_editor.get());
    activate();
}

void TstEditor::newEditor()
{
    m_editor = std::make_unique<FrmDatabankEditor>(Services{&m_prompter, nullptr, nullptr}, DatabankDocument::empty(),
                                                   QString());
    activate();
}

void TstEditor::activate()
{
    // Shown and active, as the window manager leaves the window the user is in: its keys work.
    m_editor->show();
    QApplication::setActiveWindow(m_editor.get());
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
}

QStringList TstEditor::checkOfSaved()
{
    const QString copy = m_dir.filePath(QStringLiteral("copy.db"));
    TestFiles::writeBytes(copy, w().document().bytes());
    const DatabankCheck::Report report = DatabankCheck::checkFile(copy, PictureFolders::search(m_dir.path()));
    QStringList out;
    for (const DatabankCheck::Finding& f : report.findings)
        out << QStringLiteral("Line %1: %2").arg(f.line).arg(f.message());
    return out;
}

// A databank made from nothing with the window's own commands, saved under a name the save
// dialog gives: the file holds exactly the lines the user built.
void TstEditor::newDatabankBuiltAndSavedGivesItsBytes()
{
    newEditor();
    QVERIFY(w().windowTitle().startsWith(QStringLiteral("New databank")));
    QVERIFY(!control("CmdAddCharacter")->isEnabled()); // no set yet

    m_prompter.answer(QStringLiteral("Heroes"));
    click("CmdAddSet");
    m_prompter.answer(QStringLiteral("Ann"));
    click("CmdAddCharacter");
    QCOMPARE(QApplication::focusWidget(), control("TxtName")); // ready to go on typing
    QTest::keyClicks(control("TxtName"), QStringLiteral("-Marie"));
    QTest::keyClicks(control("TxtSource"), QStringLiteral("Lamps"));
    QTest::keyClicks(control("TxtBio"), QStringLiteral("A nurse."));
    click("OptFemale");
    m_prompter.answer(QStringLiteral("Bob"));
    click("CmdAddCharacter");
    click("OptMale");
    QVERIFY(w().isWindowModified());
    QCOMPARE(rowsOf(control<QListView>("LstSets")), QStringList{QStringLiteral("[Heroes]")});
    QCOMPARE(rowsOf(control<QListView>("LstCharacters")),
             (QStringList{QStringLiteral("Ann-Marie"), QStringLiteral("Bob")}));

    // The first save asks where, starting in a folder the user can write to.
    m_prompter.answer(m_dir.filePath(QStringLiteral("heroes")));
    QTest::keyClick(control("TxtName"), Qt::Key_S, Qt::ControlModifier);
    const ScriptedPrompter::Question asked = m_prompter.asked().constLast();
    QCOMPARE(asked.kind, ScriptedPrompter::Kind::Save);
    QCOMPARE(asked.request.defaultSuffix, QStringLiteral("db"));
    QVERIFY(QFileInfo(asked.request.directory).isWritable());
    QCOMPARE(TestFiles::readAll(m_dir.filePath(QStringLiteral("heroes.db"))),
             QByteArray("[Heroes]\r\nAnn-Marie|A nurse.|Lamps|F\r\nBob|||M\r\n"));
    QVERIFY(!w().isWindowModified());
    QCOMPARE(w().windowTitle(), QStringLiteral("heroes.db[*] - Databank Editor"));
    QVERIFY(m_prompter.messages().isEmpty());
}

// Moving, renaming and adding change those lines only: comments, blank lines, the spacing
// and the line ends of the rest are written back as the file had them.
void TstEditor::editedFileKeepsWhatWasNotTouched()
{
    openEditor("; my bank\n[Heroes]\nAnn|A nurse.|Lamps|F\n\nBob|A builder.|Bricks|M  \n[Villains]\n");
    chooseCharacter(0, 1);
    click("CmdCharacterUp");
    QCOMPARE(rowsOf(control<QListView>("LstCharacters")), (QStringList{QStringLiteral("Bob"), QStringLiteral("Ann")}));
    chooseCharacter(0, 0);
    auto* target = control<QComboBox>("CmbMoveTo");
    target->setCurrentIndex(1);
    click("CmdMoveToSet");
    QCOMPARE(w().currentSet(), 1);
    QCOMPARE(rowsOf(control<QListView>("LstCharacters")), QStringList{QStringLiteral("Bob")});
    m_prompter.answer(QStringLiteral("Baddies"));
    click("CmdRenameSet");
    QCOMPARE(m_prompter.asked().constLast().request.initialName, QStringLiteral("Villains"));
    QCOMPARE(rowsOf(control<QListView>("LstSets")),
             (QStringList{QStringLiteral("[Heroes]"), QStringLiteral("[Baddies]")}));
    click("CmdSave");
    QCOMPARE(TestFiles::readAll(m_file), QByteArray("; my bank\n[Heroes]\nAnn|A nurse.|Lamps|F\n\n[Baddies]\n"
                                                    "Bob|A builder.|Bricks|M  \n"));
}

void TstEditor::fieldRefusesWhatBreaksALine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how"); // typed, pasted or Enter
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // the start of what the window says
    QTest::addColumn<QString>("replaced");
    QTest::newRow("| typed into the Name") << "TxtName"
                                           << "typed"
                                           << "|"
                                           << "A field cannot hold \"|\""
                                           << "Ann\u00a6";
    QTest::newRow("| pasted into the Name") << "TxtName"
                                            << "pasted"
                                            << "Ann|Bio"
                                            << "A field cannot hold \"|\""
                                            << "AnnAnn\u00a6Bio";
    QTest::newRow("two lines pasted into the Source") << "TxtSource"
                                                      << "pasted"
                                                      << "Lamps\r\nand more"
                                                      << ""
                                                      << "LampsLamps and more";
    QTest::newRow("Enter in the Bio") << "TxtBio"
                                      << "Enter" << QString() << ""
                                      << "A nurse. ";
    // Longer than the program reads a line: nothing to offer instead.
    QTest::newRow("a bio too long for a line") << "TxtBio"
                                               << "pasted" << QString(40000, u'x') << "" << QString();
}

// Whatever the user types or pastes, the line keeps its fields: a refused text leaves the
// field and the file as they were, says why, and offers the text that can be written.
void TstEditor::fieldRefusesWhatBreaksALine()
{
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(QString, replaced);
    openEditor(kTwoSets);
    chooseCharacter(0, 0);
    QWidget* edit = control(field.toLatin1().constData());
    const auto shown = [edit] {
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            return line->text();
        return static_cast<QPlainTextEdit*>(edit)->toPlainText();
    };
    const QString before = shown();
    const QByteArray bytes = w().document().bytes();
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->end(false);
    else
        static_cast<QPlainTextEdit*>(edit)->moveCursor(QTextCursor::End);
    if (how == QLatin1String("typed")) {
        QTest::keyClicks(edit, text);
    } else if (how == QLatin1String("pasted")) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QCOMPARE(shown(), before);
    QCOMPARE(w().document().bytes(), bytes);
    auto* note = control<QLabel>("LblFieldNote");
    QVERIFY2(!note->text().isEmpty(), "no reason given");
    if (!reason.isEmpty())
        QVERIFY2(note->text().startsWith(reason), qPrintable(note->text()));
    auto* replace = control<QPushButton>("CmdUseReplacement");
    QCOMPARE(replace->isVisible(), !replaced.isEmpty());
    if (replaced.isEmpty())
        return;
    QTest::mouseClick(replace, Qt::LeftButton);
    QCOMPARE(shown(), replaced);
    QVERIFY(!replace->isVisible());
    QVERIFY(note->text().isEmpty());
    QVERIFY(w().document().bytes() != bytes);
    QCOMPARE(w().document().bytes().count('|'), bytes.count('|'));
    QCOMPARE(w().document().bytes().count('\n'), bytes.count('\n'));
}

void TstEditor::droppedPictureBecomesThePortrait_data()
{
    QTest::addColumn<int>("row");        // of the first set
    QTest::addColumn<QSize>("photo");    // the picture dropped
    QTest::addColumn<QString>("answer"); // to the question, when one is asked
    QTest::addColumn<bool>("written");
    QTest::newRow("a wide photo") << 0 << QSize(640, 320) << QString() << true;
    QTest::newRow("a small tall one") << 0 << QSize(50, 90) << QString() << true;
    // Bob's name gives BOB.jpg, which the other Bob already shows.
    QTest::newRow("another's picture, kept") << 1 << QSize(300, 300) << "Cancel" << false;
    QTest::newRow("another's picture, replaced") << 1 << QSize(300, 300) << "Replace" << true;
}

// A picture dropped on the portrait is cut to the portrait's shape and written as the
// JPEG files the program looks for, under images/ beside the databank; the program then
// shows it for that name. Another character's picture is replaced only when the user says so.
void TstEditor::droppedPictureBecomesThePortrait()
{
    QFETCH(int, row);
    QFETCH(QSize, photo);
    QFETCH(QString, answer);
    QFETCH(bool, written);
    openEditor("[Heroes]\r\nAnn|A nurse.|Lamps|F\r\nBob|A builder.|Bricks|M\r\n[Others]\r\nB.O.B.|Another.|X|M\r\n");
    const QString images = m_dir.filePath(QStringLiteral("images"));
    const QByteArray old = "not a picture at all";
    if (!answer.isEmpty()) {
        QVERIFY(QDir().mkpath(images));
        TestFiles::writeBytes(images + QStringLiteral("/bob.jpg"), old); // another case: the same file
    }
    chooseCharacter(0, row);
    auto* picture = control<QLabel>("PicCharacter");
    const QString name = row == 0 ? QStringLiteral("Ann") : QStringLiteral("Bob");
    if (answer.isEmpty())
        QVERIFY2(picture->accessibleName().startsWith(QStringLiteral("No picture of")),
                 qPrintable(picture->accessibleName()));
    if (!answer.isEmpty())
        m_prompter.answer(answer);
    const QString line = QStringLiteral("Line %1: ").arg(row + 2);
    const qsizetype findingsBefore = w().shownFindings().filter(line).size();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(writePicture(m_dir, photo))});
    const QPoint at = picture->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(picture, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(picture, &drop);

    const QString stem = name.toUpper();
    const QString file =
        answer.isEmpty() ? images + QStringLiteral("/%1.jpg").arg(stem) : images + QStringLiteral("/bob.jpg");
    if (!answer.isEmpty()) {
        QCOMPARE(m_prompter.asked().constLast().kind, ScriptedPrompter::Kind::Choice);
        QVERIFY(m_prompter.asked().constLast().text.contains(QStringLiteral("B.O.B.")));
    }
    if (!written) {
        QCOMPARE(TestFiles::readAll(file), old);
        return;
    }
    QVERIFY(m_prompter.messages().isEmpty());
    for (const auto& [path, size] : {std::pair{file, QSize(120, 120)},
                                     std::pair{images + QStringLiteral("/%1@2x.jpg").arg(stem), QSize(240, 240)}}) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), size);
        // Cut about the centre: a photo of two halves keeps both, side by side.
        const QRgb left = image.pixel(size.width() / 8, size.height() / 2);
        const QRgb right = image.pixel(size.width() * 7 / 8, size.height() / 2);
        QVERIFY2(qBlue(left) > 200 && qRed(left) < 60, qPrintable(path));
        QVERIFY2(qRed(right) > 200 && qBlue(right) < 60, qPrintable(path));
    }
    // The program finds it for the name, the same way the main window looks.
    PictureStore store;
    store.setDatabankFolder(m_dir.path());
    store.setDevicePixelRatio(1);
    const PictureStore::Result found = store.loadFile(pictureFileName(name));
    QCOMPARE(found.outcome, PictureStore::Outcome::Loaded);
    QCOMPARE(QFileInfo(found.path).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    QCOMPARE(picture->accessibleName(), QStringLiteral("Picture of ") + name);
    // The live check looks again: the missing picture is no longer a finding.
    QCOMPARE(w().shownFindings().filter(line).size(), findingsBefore - 1);
}

// The list holds what `tandemix --check` says of the bytes being edited, after every key:
// a name typed to match another in its set brings its finding, a key more takes it away.
void TstEditor::findingsFollowTheTyping()
{
    openEditor(kTwoSets);
    const auto matches = [this] {
        const QStringList shown = w().shownFindings();
        const QStringList check = checkOfSaved();
        if (shown != check)
            qWarning("shown:\n%s\nchecked:\n%s", qPrintable(shown.join(u'\n')), qPrintable(check.join(u'\n')));
        return shown == check;
    };
    QVERIFY(matches());
    const auto repeated = [this] {
        return w().shownFindings().filter(QStringLiteral("Line 3: ")).join(u'\n').contains(QStringLiteral("\"Ann\""));
    };
    QVERIFY(!repeated());
    chooseCharacter(0, 1);
    auto* name = control<QLineEdit>("TxtName");
    name->selectAll();
    for (const QString& key : {QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("n")}) {
        QTest::keyClicks(name, key);
        QVERIFY(matches());
    }
    QVERIFY(repeated());
    QVERIFY(control<QLabel>("LblFindings")->text() != QStringLiteral("No problems found."));
    QTest::keyClicks(name, QStringLiteral("a"));
    QVERIFY(!repeated());
    QVERIFY(matches());
    // Undone from another character, the typing is taken back where it was made, and shown.
    chooseCharacter(1, 0);
    QTest::keyClick(control("LstCharacters"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w().currentSet(), 0);
    QCOMPARE(w().currentRow(), 1);
    QCOMPARE(name->text(), QStringLiteral("Bob"));
    QVERIFY(matches());
}

// A name typed that gives another character's picture file is pointed out as it is typed.
void TstEditor::sharedPictureIsPointedOut()
{
    openEditor(kTwoSets);
    chooseCharacter(1, 0);
    auto* name = control<QLineEdit>("TxtName");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("B.O."));
    auto* note = control<QLabel>("LblFieldNote");
    QVERIFY(!note->isVisible());
    QTest::keyClicks(name, QStringLiteral("B"));
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("BOB.jpg")), qPrintable(note->text()));
    QVERIFY(w().shownFindings().filter(QStringLiteral("Line 5: ")).join(u'\n').contains(QStringLiteral("BOB.jpg")));
    QTest::keyClicks(name, QStringLiteral("by"));
    QVERIFY(!note->isVisible());
}

void TstEditor::findingLeadsToItsCharacter()
{
    openEditor("[Heroes]\nAnn|A nurse.|Lamps|F\n[Villains]\nCruella|Fond of spots.|Spots|Female\nDracula|x|y|M\n");
    auto* findings = control<QListView>("LstFindings");
    int row = -1;
    for (int r = 0; r < findings->model()->rowCount(); ++r)
        if (findings->model()->index(r, 0).data().toString().startsWith(QStringLiteral("Line 4: ")))
            row = r;
    QVERIFY2(row >= 0, qPrintable(w().shownFindings().join(u'\n')));
    const QModelIndex index = findings->model()->index(row, 0);
    findings->scrollTo(index);
    QTest::mouseClick(findings->viewport(), Qt::LeftButton, {}, findings->visualRect(index).center());
    QCOMPARE(w().currentSet(), 1);
    QCOMPARE(w().currentRow(), 0);
    QCOMPARE(control<QLineEdit>("TxtName")->text(), QStringLiteral("Cruella"));
    // Neither gender button reads "Female" as a letter the filters know.
    QVERIFY(!control<QRadioButton>("OptMale")->isChecked());
    QVERIFY(!control<QRadioButton>("OptFemale")->isChecked());
}

void TstEditor::undoAndRedoKeys_data()
{
    QTest::addColumn<QString>("focus"); // where the keys are pressed
    QTest::addColumn<QKeyCombination>("redo");
    const QKeyCombination shiftZ(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    const QKeyCombination y(Qt::ControlModifier, Qt::Key_Y);
    QTest::newRow("in the Name, Ctrl+Shift+Z") << "TxtName" << shiftZ;
    QTest::newRow("in the Name, Ctrl+Y") << "TxtName" << y;
    QTest::newRow("in the Bio, Ctrl+Y") << "TxtBio" << y;
    QTest::newRow("on the character list, Ctrl+Shift+Z") << "LstCharacters" << shiftZ;
}

// Ctrl+Z takes back the window's last change wherever the focus is, a field's own undo
// included; the redo keys put it back. The title's mark follows.
void TstEditor::undoAndRedoKeys()
{
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, redo);
    openEditor(kTwoSets);
    chooseCharacter(0, 0);
    control<QLineEdit>("TxtSource")->end(false);
    QTest::keyClicks(control("TxtSource"), QStringLiteral("s"));
    click("OptMale");
    const QByteArray changed = w().document().bytes();
    QVERIFY(w().isWindowModified());
    QWidget* at = control(focus.toLatin1().constData());
    at->setFocus();

    QTest::keyClick(at, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!control<QRadioButton>("OptMale")->isChecked());
    QVERIFY(control<QRadioButton>("OptFemale")->isChecked());
    QTest::keyClick(at, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(control<QLineEdit>("TxtSource")->text(), QStringLiteral("Lamps"));
    QCOMPARE(w().document().bytes(), kTwoSets);
    QVERIFY(!w().isWindowModified());
    QVERIFY(!control("CmdUndo")->isEnabled());

    QTest::keyClick(at, redo.key(), redo.keyboardModifiers());
    QTest::keyClick(at, redo.key(), redo.keyboardModifiers());
    QCOMPARE(w().document().bytes(), changed);
    QCOMPARE(control<QLineEdit>("TxtSource")->text(), QStringLiteral("Lampss"));
    QVERIFY(w().isWindowModified());
}

// A save that fails part-way (the disk full) leaves the file as it was and says why; the
// changes stay, unsaved.
void TstEditor::failedSaveKeepsTheFile()
{
    const QByteArray big = kTwoSets + QByteArray(2000, 'x') + "\r\n";
    openEditor(big);
    chooseCharacter(0, 0);
    QTest::keyClicks(control("TxtBio"), QString(3000, u'y'));
    {
        TestFiles::FileSizeLimit limit(1024);
        QVERIFY(limit.active());
        click("CmdSave");
    }
    QCOMPARE(TestFiles::readAll(m_file), big);
    const QList<ScriptedPrompter::Question> said = m_prompter.messages();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().text.contains(m_file), qPrintable(said.first().text));
    QVERIFY(w().isWindowModified());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("bank.db")});
}

void TstEditor::closingWithChangesAsks_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no change: closes at once") << false << QString() << false << true << false;
    QTest::newRow("Save") << true << "Save" << true << true << true;
    QTest::newRow("Discard") << true << "Discard" << true << true << false;
    QTest::newRow("Cancel") << true << "Cancel" << true << false << false;
}

void TstEditor::closingWithChangesAsks()
{
    QFETCH(bool, change);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    openEditor(kTwoSets);
    chooseCharacter(1, 0);
    if (change)
        click("CmdRemoveCharacter");
    m_prompter.answer(answer);
    click("CmdClose");

    const bool wasAsked = !m_prompter.asked().isEmpty();
    QCOMPARE(wasAsked, asked);
    if (asked) {
        const ScriptedPrompter::Question q = m_prompter.asked().constFirst();
        QCOMPARE(q.kind, ScriptedPrompter::Kind::Choice);
        QCOMPARE(q.text, QStringLiteral("Save the changes to bank.db before closing?"));
        QCOMPARE(q.buttons, (QStringList{QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")}));
    }
    QCOMPARE(w().isVisible(), !closed);
    QCOMPARE(TestFiles::readAll(m_file) == kTwoSets, !saved);
    if (saved)
        QVERIFY(!TestFiles::readAll(m_file).contains("Cruella"));
}

// Edit Databank... opens the loaded file; after a save the selector has loaded it again,
// its set lists showing the set just added.
void TstEditor::savedDatabankLoadsInTheSelector()
{
    TestFiles::writeBytes(m_file, kTwoSets);
    PictureStore pictures;
    Databank databank;
    frmSelektor selector(Services{&m_prompter, nullptr, &pictures}, databank);
    selector.show();
    auto* edit = selector.findChild<QAction*>(QStringLiteral("MnuEditDatabank"));
    auto* fresh = selector.findChild<QAction*>(QStringLiteral("MnuNewDatabank"));
    QVERIFY(edit && fresh);
    QCOMPARE(selector.contextMenu()->actions().indexOf(edit), 1); // beside Check Databank...
    QVERIFY(!edit->isEnabled());
    QVERIFY(fresh->isEnabled());
    m_prompter.answer(m_file);
    QTest::mouseClick(selector.findChild<QPushButton*>(QStringLiteral("CmdLoadDb")), Qt::LeftButton);
    QVERIFY(edit->isEnabled());

    edit->trigger();
    QPointer<FrmDatabankEditor> editor = selector.editorWindow();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->path(), m_file);
    m_prompter.answer(QStringLiteral("Monsters"));
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("CmdAddSet")), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("CmdSave")), Qt::LeftButton);
    // Added after the set chosen, the first.
    QCOMPARE(rowsOf(selector.setList(CharsetSide::One)),
             (QStringList{QStringLiteral("[Heroes]"), QStringLiteral("[Monsters]"), QStringLiteral("[Villains]")}));
    QCOMPARE(rowsOf(selector.setList(CharsetSide::Two)), rowsOf(selector.setList(CharsetSide::One)));
    QVERIFY(m_prompter.messages().isEmpty());

    // One editor at a time: the menu brings it forward.
    fresh->trigger();
    QCOMPARE(selector.editorWindow(), editor.data());
    editor->close();
    QTRY_VERIFY(editor.isNull());
}

void TstEditor::programClosingOffersToSave_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << "Save" << true;
    QTest::newRow("Discard") << "Discard" << false;
}

// The selector goes when the program closes, and takes the editor with it: changes not
// saved yet are offered for saving first.
void TstEditor::programClosingOffersToSave()
{
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    TestFiles::writeBytes(m_file, kTwoSets);
    PictureStore pictures;
    Databank databank;
    auto selector = std::make_unique<frmSelektor>(Services{&m_prompter, nullptr, &pictures}, databank);
    QVERIFY(selector->loadDatabank(m_file));
    selector->EditDatabank_Click();
    FrmDatabankEditor* editor = selector->editorWindow();
    QVERIFY(editor);
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("CmdRemoveSet")), Qt::LeftButton);
    m_prompter.answer(answer);
    selector.reset();

    const ScriptedPrompter::Question q = m_prompter.asked().constLast();
    QCOMPARE(q.kind, ScriptedPrompter::Kind::Choice);
    QCOMPARE(q.buttons, (QStringList{QStringLiteral("Save"), QStringLiteral("Discard")}));
    QCOMPARE(TestFiles::readAll(m_file) == kTwoSets, !saved);
    if (saved)
        QCOMPARE(TestFiles::readAll(m_file), QByteArray("[Villains]\r\nCruella|Fond of spots.|Spots|F\r\n"));
}

QObject* makeTstEditor()
{
    return new TstEditor;
}

#include "EditorTests.moc"
