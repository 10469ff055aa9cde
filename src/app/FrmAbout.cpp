/*
 * Builds the about dialog by hand at fixed positions: outline frames first, then a heading, an
 * editable credits box, a read-only text pane, the seed line and the licence line. Form_Load runs
 * at the end of the constructor and fills the pane with the about text and the box with the entry
 * names, leaving no name chosen. Picking a name, or typing one and pressing Return, then replaces
 * the pane with that entry through CmbCredit_Click.
 */
#include "app/FrmAbout.h"

#include "app/Credits.h"

#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/ScreenReader.h"

#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{

// An outline frame in one colour, two pixels wide, that lets mouse events pass through to what
// lies beneath it.
QFrame* shape(QWidget* parent, const char* name, const QRect& geometry, QFrame::Shape kind, const QColor& color)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameStyle(kind | QFrame::Plain);
    f->setLineWidth(2);
    f->setGeometry(geometry);
    Look::setTextColour(f, color);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    ScreenReader::drawnOnly(f);
    return f;
}

} // namespace

FrmAbout::FrmAbout(QWidget* parent, std::optional<quint64> drawSeed) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(tr("About tX5"));
    setModal(true);
    // The seed and licence lines sit below everything else, which keeps its place.
    setFixedSize(480, 420);
    Look::setBlackGround(this);

    // Decoration first, so the controls lie on top of it.
    shape(this, "Shape1", QRect(8, 8, 300, 44), QFrame::Box, Look::red);
    shape(this, "Shape2", QRect(8, 60, 464, 292), QFrame::Box, Look::green);
    shape(this, "Shape3", QRect(316, 44, 156, 2), QFrame::HLine, Look::yellow);

    m_heading = new QLabel(tr("About Tandemix 5"), this);
    m_heading->setObjectName(QStringLiteral("Label1"));
    m_heading->setGeometry(16, 12, 284, 36);
    m_heading->setFont(Fonts::arial(18, true));
    Look::setTextColour(m_heading, Look::red);

    m_credit = new QComboBox(this);
    m_credit->setObjectName(QStringLiteral("CmbCredit"));
    m_credit->setGeometry(316, 14, 156, 26);
    m_credit->setFont(Fonts::arial(10, true));
    m_credit->setEditable(true);
    // A typed name is looked up, never added to the list.
    m_credit->setInsertPolicy(QComboBox::NoInsert);
    // Completion matches letter case, as textFor compares names exactly.
    m_credit->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_credit->setAccessibleName(tr("Credits"));
    m_credit->setToolTip(tr("Pick a name to see what they did for Tandemix"));
    Look::setBlackGround(m_credit, Look::yellow);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("TxtCredit"));
    m_text->setGeometry(12, 64, 456, 284);
    m_text->setFont(Fonts::arial(11, false));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setAccessibleName(tr("About Tandemix"));
    Look::setBlackGround(m_text, Look::yellow);
    // Replaced by the about text when Form_Load runs at the end of the constructor.
    m_text->setPlainText(tr("True...  true.\n"));

    // With no seed, the label says the draw is scripted instead of giving a number.
    m_seed = new QLabel(
        drawSeed ? tr("Draw seed: %1").arg(QString::number(*drawSeed)) : tr("Draw seed: none (a scripted draw)"), this);
    m_seed->setObjectName(QStringLiteral("LblSeed"));
    m_seed->setGeometry(12, 356, 456, 22);
    m_seed->setFont(Fonts::arial(10, true));
    // Plain text, so nothing in the translated line is read as markup; the number can be selected
    // and copied.
    m_seed->setTextFormat(Qt::PlainText);
    m_seed->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_seed->setToolTip(tr("Start Tandemix with --seed and this number to draw this session again"));
    Look::setTextColour(m_seed, Look::green);

    m_licence = new QLabel(tr("%1. Tandemix is free software under the GNU GPL version 3 or later, and comes with "
                              "NO WARRANTY.")
                               .arg(AppInfo::copyrightLine()),
                           this);
    m_licence->setObjectName(QStringLiteral("LblLicence"));
    m_licence->setGeometry(12, 380, 456, 34);
    m_licence->setFont(Fonts::arial(9, false));
    m_licence->setTextFormat(Qt::PlainText);
    m_licence->setWordWrap(true);
    Look::setTextColour(m_licence, Look::yellow);

    // Picking from the list fires activated; a typed name needs Return, which the line edit
    // reports. Both end in the same lookup of the current text.
    connect(m_credit, &QComboBox::activated, this, &FrmAbout::CmbCredit_Click);
    connect(m_credit->lineEdit(), &QLineEdit::returnPressed, this, &FrmAbout::CmbCredit_Click);

    setTabOrder(m_credit, m_text);
    setTabOrder(m_text, m_seed);
    m_credit->setFocus();
    KeyboardUse::apply(this);

    Form_Load();
}

FrmAbout::~FrmAbout() = default;

void FrmAbout::Form_Load()
{
    m_text->clear();
    m_text->setPlainText(Credits::aboutText());
    m_credit->clear();
    m_credit->addItems(Credits::names());
    // The box starts empty; the about text is what shows until a name is picked.
    m_credit->setCurrentIndex(-1);
    // Clears any text left in the edit field, so the box opens showing no name.
    m_credit->clearEditText();
}

void FrmAbout::CmbCredit_Click()
{
    m_text->setPlainText(Credits::textFor(m_credit->currentText()));
}
