#include "batch/FrmBatch.h"

#include "batch/MatchRunner.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/ScreenReader.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace
{

using Twips::px;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place, const QColor& colour,
                  const QFont& font, Qt::Alignment align = Qt::AlignCenter)
{
    return Look::label(parent, {name, text, place, colour, align, false}, font);
}

constexpr int kBarLeft = 360;
constexpr int kBarWidth = 5280;

} // namespace

FrmBatch::FrmBatch(MatchRunner& runner, QWidget* parent) : QDialog(parent), m_runner(runner)
{
    setWindowTitle(tr("Batch Generation"));
    buildControls();
}

FrmBatch::~FrmBatch() = default;

void FrmBatch::buildControls()
{
    setFixedSize(px(6000), px(3240));
    Look::setBlackGround(this, Look::cyan, Look::blueButtonGround);

    makeLabel(this, QStringLiteral("LblBatchMode"), tr("Batch mode!"), Twips::rect(120, 60, 5760, 540), Look::blue,
              Fonts::arialBlack(20));

    m_lblNumToGenerate = makeLabel(this, QStringLiteral("LblNumToGenerate"),
                                   tr("Drag the scrollbar below to set the number of matches!"),
                                   Twips::rect(120, 660, 5760, 300), Look::yellow, Fonts::arial(9.75));

    m_hScrNum = new QScrollBar(Qt::Horizontal, this);
    m_hScrNum->setObjectName(QStringLiteral("HScrNum"));
    m_hScrNum->setAccessibleName(tr("Number of matches to generate"));
    m_hScrNum->setGeometry(Twips::rect(kBarLeft, 1020, kBarWidth, 255));
    m_hScrNum->setRange(1, 500);
    m_hScrNum->setValue(1);
    m_hScrNum->setSingleStep(1);
    m_hScrNum->setPageStep(10);
    m_hScrNum->setCursor(Qt::SizeHorCursor);
    // Tab reaches the bar (a click leaves the focus where it is). Its keys run as the
    // browser's strip does: Right and Up add one, Page Up ten, Home and End go to 1 and 500;
    // a scroll bar's own controls run the other way, as for a page scrolled down.
    m_hScrNum->setFocusPolicy(Qt::TabFocus);
    m_hScrNum->setInvertedControls(false);
    // Tracking stays on so a run reads where the thumb is now; a change made by dragging
    // counts as the end of an action only when the thumb is let go.
    connect(m_hScrNum, &QScrollBar::valueChanged, this, [this] {
        if (!m_hScrNum->isSliderDown())
            HScrNum_Change();
    });
    connect(m_hScrNum, &QScrollBar::sliderMoved, this, [this] { HScrNum_Scroll(); });
    connect(m_hScrNum, &QScrollBar::sliderReleased, this, [this] { HScrNum_Change(); });

    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPointSizeF(7.5);
    QLabel* scale =
        makeLabel(this, QStringLiteral("LblScale"),
                  // The numbers stand under the bar's places for them; a translation keeps them and
                  // the blanks around each, and the ticks follow them.
                  tr("Approx Scale:      0            100          200          300          400        500 "),
                  Twips::rect(120, 1395, 5760, 240), Look::cyan, sans, Qt::AlignLeft | Qt::AlignVCenter);
    // Six tick marks over the scale's numbers, each above the middle of its number as this
    // font draws it: the blanks between the numbers were spaced for another face.
    const QString text = scale->text();
    const QFontMetricsF metrics(scale->font(), scale);
    qsizetype from = 0;
    for (int k = 0; k <= 5; ++k) {
        const QString number = QString::number(100 * k);
        const qsizetype at = text.indexOf(u' ' + number + u' ', from) + 1;
        from = at + number.size();
        const qreal middle = scale->x() + scale->contentsRect().left() + metrics.horizontalAdvance(text.left(at)) +
                             metrics.horizontalAdvance(number) / 2;
        auto* tick = new QFrame(this);
        tick->setObjectName(QStringLiteral("LinTick%1").arg(k));
        tick->setGeometry(int(middle), px(1290), 1, px(90));
        Look::setFill(tick, Look::cyan);
        ScreenReader::drawnOnly(tick);
    }

    m_cmdGenerate = new QPushButton(tr("GO!!"), this);
    m_cmdGenerate->setObjectName(QStringLiteral("CmdGenerate"));
    m_cmdGenerate->setGeometry(Twips::rect(600, 1800, 2160, 495));
    m_cmdGenerate->setFont(Fonts::arial(12));
    connect(m_cmdGenerate, &QPushButton::clicked, this, &FrmBatch::CmdGenerate_Click);

    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    m_cmdCancel->setGeometry(Twips::rect(3240, 1800, 2160, 495));
    m_cmdCancel->setFont(Fonts::arial(12));
    m_cmdCancel->setEnabled(false);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmBatch::CmdCancel_Click);

    m_lblCount = makeLabel(this, QStringLiteral("LblCount"), tr("%1 matches generated!").arg(numberText(0)),
                           Twips::rect(120, 2400, 5760, 360), Look::green, Fonts::arial(12));
    // The count is repainted at once during a run: keep its background opaque.
    m_lblCount->setAutoFillBackground(true);

    QFont motto = Fonts::arial(8.25);
    motto.setItalic(true);
    makeLabel(this, QStringLiteral("LblMotto"), tr("Randomness is your best friend, and you know it!!!!"),
              Twips::rect(120, 2850, 5760, 255), Look::magenta, motto);

    // Top to bottom; the window opens on GO!!.
    setTabOrder(m_hScrNum, m_cmdGenerate);
    setTabOrder(m_cmdGenerate, m_cmdCancel);
    m_cmdGenerate->setFocus();
    KeyboardUse::apply(this);
}

void FrmBatch::showNumberCaption()
{
    // The thumb's position: while it is dragged, the value follows only after the move.
    m_lblNumToGenerate->setText(tr("Number of matches to generate: %1").arg(numberText(m_hScrNum->sliderPosition())));
}

void FrmBatch::HScrNum_Change()
{
    showNumberCaption();
    // A step made from the keyboard keeps the focus on the bar, so the next key steps on.
    if (!m_hScrNum->hasFocus())
        m_cmdGenerate->setFocus();
    KeyboardUse::apply(this);
}

void FrmBatch::HScrNum_Scroll()
{
    showNumberCaption();
}

void FrmBatch::CmdGenerate_Click()
{
    if (m_running)
        return;
    m_cancelRequested = false;
    m_count = 0;
    m_running = true;
    // Cancel first, so the focus leaves GO!! for Cancel: Enter or Space again stops the run.
    m_cmdCancel->setEnabled(true);
    m_cmdGenerate->setEnabled(false);
    m_runner.batchStarted();

    // The runner owns this window: if it goes, so does the window.
    const QPointer<FrmBatch> self(this);
    // The bar is read afresh before every match, so moving it during a run moves the end.
    while (m_count < m_hScrNum->value() && !m_cancelRequested) {
        m_runner.generateOne();
        ++m_count;
        m_lblCount->setText(tr("%1 matches generated!").arg(numberText(m_count)));
        m_lblCount->repaint();
        // Cancel, the bar and the close box are handled here, between two matches.
        QCoreApplication::processEvents();
        if (!self)
            return;
    }
    m_running = false;

    m_runner.batchEnded();
    if (m_closeWhenStopped) {
        m_closeWhenStopped = false;
        close();
    } else {
        hide();
    }
    m_cmdGenerate->setEnabled(true);
    m_cmdCancel->setEnabled(false);
    // The next opening is on GO!! again, not where the focus went when Cancel was disabled.
    m_cmdGenerate->setFocus();
}

void FrmBatch::CmdCancel_Click()
{
    m_cancelRequested = true;
    m_cmdGenerate->setEnabled(true);
    m_cmdCancel->setEnabled(false);
}

void FrmBatch::resetToStart()
{
    m_count = 0;
    m_cancelRequested = false;
    m_hScrNum->setValue(1);
    m_lblNumToGenerate->setText(tr("Drag the scrollbar below to set the number of matches!"));
    m_lblCount->setText(tr("%1 matches generated!").arg(numberText(0)));
    m_cmdGenerate->setEnabled(true);
    m_cmdCancel->setEnabled(false);
}

void FrmBatch::reject()
{
    if (m_running) {
        // Hiding now would end the modal loop under a run that is still going: stop the
        // run instead, and the window hides itself when it ends.
        CmdCancel_Click();
        return;
    }
    QDialog::reject();
}

void FrmBatch::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        // Stop as Cancel does; the window closes once the current match has finished.
        m_closeWhenStopped = true;
        CmdCancel_Click();
        event->ignore();
        return;
    }
    // The close box unloads the window: the next opening starts from the design-time state.
    resetToStart();
    QDialog::closeEvent(event);
}
