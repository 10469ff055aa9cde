#include "browser/FrmBioBank.h"

#include "databank/CharacterRecord.h"

#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>

namespace
{

using Twips::px;

// Around the text: the frame sits 120 twips in, the text 120 in and 360 down inside it;
// the window's client area is the text height plus 645 twips, the frame plus 480.
constexpr int kMargin = px(120);
constexpr int kTextTop = px(360);
constexpr int kFrameExtraHeight = px(480);
constexpr int kClientExtraHeight = px(645);
constexpr int kFrameNarrower = px(150);
constexpr int kTextNarrower = px(195);
constexpr int kDesignedWidth = px(10005);
// Keeps the text at least a few words wide.
constexpr int kMinimumWidth = px(3000);

} // namespace

FrmBioBank::FrmBioBank(const QString& name, const QString& line, QWidget* parent)
    : QWidget(parent, Qt::Window), m_frame(new QGroupBox(this)), m_bio(new QLabel(m_frame))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(pal);

    // Title and frame lay the name out like any label: its start, never megabytes.
    const QString caption = QStringLiteral("All about ") + shownText(name);
    setWindowTitle(caption);
    m_frame->setObjectName(QStringLiteral("FraFrame"));
    // A group box reads "&" as a shortcut marker; the caption shows it as written.
    m_frame->setTitle(QString(caption).replace(u'&', QStringLiteral("&&")));
    m_frame->setFont(Fonts::arial(14.25, true, true));

    m_bio->setObjectName(QStringLiteral("LblBio"));
    m_bio->setFont(Fonts::arial(12, true, true));
    m_bio->setTextFormat(Qt::PlainText);
    m_bio->setWordWrap(true);
    m_bio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_bio->setText(bioText(line));

    setMinimumWidth(kMinimumWidth);
    resize(kDesignedWidth, height());
    layOut(kDesignedWidth);
}

QString FrmBioBank::bioText(const QString& line)
{
    const CharacterRecord r = CharacterRecord::fromLine(line);
    return QStringLiteral("Name: ") + shownText(r.Name) + u'\n' + QStringLiteral("Appearances: ") +
           shownText(r.Source) + u'\n' + QStringLiteral("Gender: ") + r.Gender + u'\n' + shownText(r.Bio);
}

void FrmBioBank::layOut(int clientWidth)
{
    const int frameWidth = std::max(1, clientWidth - kFrameNarrower);
    const int textWidth = std::max(1, frameWidth - kTextNarrower);
    const int h = m_bio->heightForWidth(textWidth);
    m_bio->setGeometry(kMargin, kTextTop, textWidth, h);
    m_frame->setGeometry(kMargin, kMargin, frameWidth, h + kFrameExtraHeight);
    // The user picks the width; the height always snaps back to fit the text.
    setFixedHeight(h + kClientExtraHeight);
}

void FrmBioBank::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut(event->size().width());
}
