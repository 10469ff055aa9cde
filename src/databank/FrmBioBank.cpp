#include "databank/FrmBioBank.h"

#include "databank/CharacterRecord.h"

#include "platform/DataText.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/ScreenReader.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>

namespace
{

using Twips::px;

// The frame sits 120 twips in, the text 120 in and 360 down inside it. From the window's
// outer width w: text w - 1040 wide, frame w - 380; from the text's height h: the window
// (outer) h + 1045 high, the frame h + 480.
constexpr int kMargin = px(120);
constexpr int kTextTop = px(360);
constexpr int kTextNarrower = 1040;
constexpr int kFrameNarrower = 380;
constexpr int kOuterExtraHeight = 1045;
constexpr int kFrameExtraHeight = 480;
constexpr int kDesignedWidth = px(10005);
// Keeps the text at least a few words wide.
constexpr int kMinimumWidth = px(3000);

} // namespace

FrmBioBank::FrmBioBank(const QString& name, const QString& line, QWidget* parent)
    : QWidget(parent, Qt::Window), m_frame(new QGroupBox(this)), m_bio(new QLabel(m_frame))
{
    ScreenReader::setRole(this, QAccessible::Window);
    Look::setBlackGround(this);

    // Title and frame lay the name out like any label: its start, never megabytes.
    const QString caption = tr("All about %1").arg(shownText(name));
    DataText::setWindowTitle(this, caption);
    m_frame->setObjectName(QStringLiteral("FraFrame"));
    DataText::setTitle(m_frame, caption);
    m_frame->setFont(Fonts::arial(14.25, true, true));

    m_bio->setObjectName(QStringLiteral("LblBio"));
    m_bio->setFont(Fonts::arial(12, true, true));
    m_bio->setWordWrap(true);
    m_bio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DataText::setText(m_bio, bioText(line));

    setMinimumWidth(kMinimumWidth);
    resize(kDesignedWidth, height());
    layOut();
    KeyboardUse::apply(this);
}

QString FrmBioBank::bioText(const QString& line)
{
    const CharacterRecord r = CharacterRecord::fromLine(line);
    return tr("Name: %1\nAppearances: %2\nGender: %3\n%4")
        .arg(shownText(r.Name), shownText(r.Source), r.Gender, shownText(r.Bio));
}

void FrmBioBank::layOut()
{
    // The rule is in outer sizes; the window manager's frame is whatever it has given us
    // (none before the window is first shown).
    const QSize frameExtra = frameGeometry().size() - size();
    const int outerWidth = int(Twips::fromPx(width() + frameExtra.width()));
    const int textWidth = std::max(1, px(outerWidth - kTextNarrower));
    const int h = m_bio->heightForWidth(textWidth);
    m_bio->setGeometry(kMargin, kTextTop, textWidth, h);
    m_frame->setGeometry(kMargin, kMargin, std::max(1, px(outerWidth - kFrameNarrower)), h + px(kFrameExtraHeight));
    // The user picks the width; the height always snaps back to fit the text.
    setFixedHeight(std::max(1, px(int(Twips::fromPx(h)) + kOuterExtraHeight) - frameExtra.height()));
}

void FrmBioBank::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void FrmBioBank::keyPressEvent(QKeyEvent* event)
{
    // Escape is the close box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmBioBank::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layOut();
}
