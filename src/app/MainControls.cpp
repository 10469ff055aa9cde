/*
 * Lays out the main window's controls at fixed pixel positions and paints the decoration behind
 * them. build parents every widget to the given window, so the window owns them; the returned
 * struct only keeps raw pointers to the ones the window must reach later. Widgets created later
 * stack above earlier ones, so creation order decides what covers what. drawDecoration keeps no
 * state and paints with whatever painter it is given, so the caller chooses the surface.
 */
#include "app/MainControls.h"

#include "match/MatchDraw.h"
#include "platform/Fonts.h"
#include "platform/Look.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

namespace
{

using Look::LabelSpec;

// LblSrc1's top as designed; the source re-layout moves it with its text.
constexpr int kSourceTop = 104;

// A button that shows a picture of glowing words instead of a caption; the words are its
// accessible name and tooltip.
QPushButton* pictureButton(QWidget* window, const QString& name, const QString& picture, const QString& words,
                           const QRect& place)
{
    auto* b = new QPushButton(window);
    b->setObjectName(name);
    b->setGeometry(place);
    // For picture "batch" this loads ":/buttons/batch.png"; a missing resource gives a null
    // pixmap.
    const QPixmap pix(QStringLiteral(":/buttons/%1.png").arg(picture));
    // A disabled button glows dimly on black; the style's own greying would draw a grey slab.
    QPixmap dim(pix.size());
    dim.fill(Qt::black);
    {
        // The painter lives in its own scope so it has finished with dim before dim goes into the
        // icon.
        QPainter p(&dim);
        p.setOpacity(0.3);
        p.drawPixmap(0, 0, pix);
    }
    QIcon icon(pix);
    // With an explicit Disabled pixmap the icon shows this dimmed picture instead of one the style
    // derives.
    icon.addPixmap(dim, QIcon::Disabled);
    b->setIcon(icon);
    // A null picture has no size of its own, so the icon falls back to the button's whole area.
    b->setIconSize(pix.isNull() ? place.size() : pix.size());
    b->setFlat(true);
    b->setAutoFillBackground(true);
    b->setAccessibleName(words);
    b->setToolTip(words);
    // Reached by Tab only, so clicking the button does not take the focus.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QTableView* historyList(QWidget* window)
{
    auto* view = new QTableView(window);
    view->setObjectName(QStringLiteral("LstHistory"));
    view->setGeometry(456, 328, 361, 56);
    view->setFont(Fonts::msSansSerif(8.25));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    // A fixed row height keeps appends cheap at a million lines.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are the font's height plus 2 pixels of spacing.
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(view->font()).height() + 2);
    view->setShowGrid(false);
    view->setWordWrap(false);
    // One whole row is selected at a time, and lines cannot be edited in place.
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Look::setTextColour(view, Look::magenta);
    // Black base with a magenta highlight and black highlighted text, so a selected line shows in
    // inverted colours.
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Highlight, Look::magenta);
    pal.setColor(QPalette::HighlightedText, Qt::black);
    view->setPalette(pal);
    return view;
}

} // namespace

MainControls MainControls::build(QWidget* w)
{
    // Every pointer starts null; only the controls assigned below are reachable through the
    // struct. Label10, Label11, Label2, LblSpecial and the decimal point belong to the window
    // alone.
    MainControls c;
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignTop;
    const auto top = Qt::AlignHCenter | Qt::AlignTop;

    // Back to front: lettering, shadows, then the labels that take the clicks.
    Look::label(w, {QStringLiteral("Label10"), QStringLiteral("V i c t i m   1"), {8, 0, 393, 73}, Look::deepRed},
                Fonts::arialBlack(36));
    Look::label(w, {QStringLiteral("Label11"), QStringLiteral("V i c t i m   2"), {416, 0, 353, 73}, Look::deepGreen},
                Fonts::arialBlack(36));
    const QString title1 = QStringLiteral("Tandemix5.2: The Next  Iteration!");
    const QString title2 = QStringLiteral("Press the Select Charsets button!");
    // Each shadow sits one pixel right and down (9,10 against 8,8 for charset 1) and is created
    // first, so the bright name lies over a darker copy.
    c.lblCharShadow[0] = Look::label(w, {QStringLiteral("LblChar1a"), title1, {9, 10, 374, 53}, Look::darkRed, centred},
                                     Fonts::arial(18));
    c.lblCharShadow[1] = Look::label(
        w, {QStringLiteral("LblChar2a"), title2, {409, 9, 382, 53}, Look::darkGreen, centred}, Fonts::arial(18));
    c.lblChar[0] =
        Look::label(w, {QStringLiteral("LblChar1"), title1, {8, 8, 374, 53}, Look::red, centred}, Fonts::arial(18));
    c.lblChar[1] =
        Look::label(w, {QStringLiteral("LblChar2"), title2, {408, 8, 382, 53}, Look::green, centred}, Fonts::arial(18));

    // Gender and source labels start empty until a match fills them.
    c.lblGender[0] =
        Look::label(w, {QStringLiteral("LblGender1"), {}, {16, 104, 89, 25}, Look::red, right}, Fonts::arial(15.75));
    c.lblGender[1] =
        Look::label(w, {QStringLiteral("LblGender2"), {}, {504, 104, 89, 25}, Look::green, right}, Fonts::arial(15.75));
    c.lblSrc[0] = Look::label(w, {QStringLiteral("LblSrc1"), {}, {117, kSourceTop, 164, 16}, Look::red, top},
                              Fonts::msSansSerif(9.75));
    c.lblSrc[1] =
        Look::label(w, {QStringLiteral("LblSrc2"), {}, {599, 96, 195, 16}, Look::green, top}, Fonts::msSansSerif(9.75));

    const QRect pictures[2] = {{304, 75, 81, 80}, {408, 75, 81, 81}};
    // e is the charset index 0 or 1: it picks the rectangle, the name suffix and the text colour.
    for (int e = 0; e < 2; ++e) {
        auto* img = new QLabel(w);
        img->setObjectName(QStringLiteral("imgChar1%1").arg(e));
        img->setGeometry(pictures[e]);
        img->setAlignment(Qt::AlignCenter);
        img->setFrameShape(QFrame::Box);
        Look::setTextColour(img, Look::charsetColour(e));
        c.imgChar[e] = img;
    }
    Look::label(w, {QStringLiteral("Label2"), QStringLiteral("X"), {384, 100, 25, 25}, Look::red, centred},
                Fonts::arialBlack(14.25));

    // All three digits start on the blank picture.
    const QPixmap blank(QStringLiteral(":/digits/digit%1.png").arg(DigitPicture::kBlank));
    for (int k = 0; k < 3; ++k) {
        auto* img = new QLabel(w);
        img->setObjectName(QStringLiteral("Img%1").arg(k + 1));
        // x = 232 + 64k gives 232, 296 and 360; each digit is 61 wide, leaving a 3-pixel gap
        // between them.
        img->setGeometry(232 + 64 * k, 168, 61, 76);
        img->setPixmap(blank);
        c.img[k] = img;
    }
    // The decimal point sits on the lower right corner of the middle digit.
    QPixmap dot(9, 9);
    dot.fill(Qt::transparent);
    {
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Look::red);
        p.drawEllipse(QRectF(1, 1, 7, 7));
    }
    auto* point = new QLabel(w);
    point->setObjectName(QStringLiteral("decimalPoint"));
    point->setPixmap(dot);
    // The middle digit covers x 296..356 and y 168..243, so the dot at 351..359 and 236..244
    // overlaps its lower right corner.
    point->setGeometry(351, 236, 9, 9);

    c.lblPercent = Look::label(
        w,
        {QStringLiteral("LblPercent"), QStringLiteral("   %"), {80, 358, kPercentWidth, 15}, Look::magenta, {}, false},
        Fonts::terminal(12));
    // The bar starts 3 pixels wide at the left edge of the frame drawDecoration paints at
    // 8.5,353.5; progress widens it.
    c.shpProgBar = new QWidget(w);
    c.shpProgBar->setObjectName(QStringLiteral("ShpProgBar"));
    c.shpProgBar->setGeometry(8, 353, 3, 25);
    Look::setFill(c.shpProgBar, Look::magenta);
    // The bar was created after the percentage label and would cover it; raising the label keeps
    // the text above the bar.
    c.lblPercent->raise();

    c.cmdSelectChars = pictureButton(w, QStringLiteral("CmdSelectChars"), QStringLiteral("selectchars"),
                                     QStringLiteral("Select Charsets"), {8, 160, 193, 33});
    c.cmdDatabank = pictureButton(w, QStringLiteral("CmdDatabank"), QStringLiteral("databank"),
                                  QStringLiteral("Char. Databank"), {8, 200, 193, 33});
    c.cmdBatch = pictureButton(w, QStringLiteral("CmdBatch"), QStringLiteral("batch"),
                               QStringLiteral("Batch Generate!"), {8, 232, 193, 33});
    c.cmdShowStat = pictureButton(w, QStringLiteral("CmdShowStat"), QStringLiteral("showstat"),
                                  QStringLiteral("Session Statistics"), {8, 272, 193, 33});
    c.cmdAbout = pictureButton(w, QStringLiteral("CmdAbout"), QStringLiteral("about"), QStringLiteral("About..."),
                               {8, 312, 193, 33});
    c.generate = pictureButton(w, QStringLiteral("Generate"), QStringLiteral("generate"), QStringLiteral("Generate!!"),
                               {224, 256, 233, 49});
    c.cmdClear = pictureButton(w, QStringLiteral("CmdClear"), QStringLiteral("clear"), QStringLiteral("Clear History"),
                               {224, 312, 225, 33});
    // CmdSelectChars, CmdAbout and CmdClear stay usable; the four match buttons start disabled.
    for (QPushButton* b : {c.cmdDatabank, c.cmdBatch, c.cmdShowStat, c.generate})
        b->setEnabled(false);

    c.chkWrite = new QPushButton(QStringLiteral("Write history to file..."), w);
    c.chkWrite->setObjectName(QStringLiteral("ChkWrite"));
    c.chkWrite->setCheckable(true);
    c.chkWrite->setGeometry(224, 352, 225, 24);
    c.chkWrite->setFont(Fonts::arial(12));
    Look::setTextColour(c.chkWrite, Look::magenta);
    c.chkWrite->setEnabled(false);

    c.lblStatus3 = Look::label(
        w, {QStringLiteral("LblStatus3"), QStringLiteral("Status"), {488, 160, 153, 17}, Look::yellow, centred},
        Fonts::arial(11.25));
    c.lblStatus3->setFrameShape(QFrame::Box);
    auto* special = Look::label(
        w, {QStringLiteral("LblSpecial"), QStringLiteral("Special"), {640, 160, 153, 17}, Look::olive, centred},
        Fonts::arial(12));
    // The stylesheet overrides the label's colour with a dim olive on a yellow border.
    special->setStyleSheet(QStringLiteral("QLabel { color: rgb(96, 96, 0); border: 1px solid rgb(255, 255, 0); }"));
    // CmdCheatEnable takes exactly LblSpecial's rectangle and is created after it, so when shown
    // it covers the Special label.
    c.cmdCheatEnable = pictureButton(w, QStringLiteral("CmdCheatEnable"), QStringLiteral("cheatenable"),
                                     QStringLiteral("Enable Cheatcode!"), {640, 160, 153, 17});
    c.cmdCheatEnable->hide();

    const QString welcome = QStringLiteral("Welcome to Tandemix 5.   All systems go!");
    // The grey shadow is created first, one pixel right and down, so LblStatus draws over it.
    c.lblStatus2 = Look::label(w, {QStringLiteral("LblStatus2"), welcome, {481, 177, 297, 126}, Look::shadowGrey},
                               Fonts::arial(20.25));
    c.lblStatus =
        Look::label(w, {QStringLiteral("LblStatus"), welcome, {480, 176, 297, 126}, Look::yellow}, Fonts::arial(20.25));

    c.lblHistoryStat = Look::label(w,
                                   {QStringLiteral("LblHistoryStat"),
                                    QStringLiteral("History!! -- Currently empty"),
                                    {464, 312, 329, 17},
                                    Look::magenta,
                                    Qt::AlignLeft | Qt::AlignTop,
                                    false},
                                   Fonts::arial(9.75));
    c.lstHistory = historyList(w);

    // Its top at 384 plus height 29 reaches 413, below the 385-pixel client height and inside
    // kHeightWithDump.
    c.cmdDump = new QPushButton(QStringLiteral("Dump statTable to File"), w);
    c.cmdDump->setObjectName(QStringLiteral("CmdDump"));
    c.cmdDump->setGeometry(464, 384, 89, 29);
    c.cmdDump->setFont(Fonts::msSansSerif(6.75));
    // The window's palette would draw the caption black on the black button.
    Look::setTextColour(c.cmdDump, Look::magenta);
    c.cmdDump->hide();
    return c;
}

// Leaves the painter's pen, brush and antialiasing changed; the caller's painter is not restored.
void MainControls::drawDecoration(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The box behind the digits and the GENERATE button.
    p.fillRect(QRect(224, 160, 233, 89), QBrush(Look::deepRed, Qt::DiagCrossPattern));
    // The rectangle is inset by one pixel, so the 2-pixel stroke centred on the path stays inside
    // r. For {8,8,377,65} the path runs from 9,9 to 384,72, and the stroke covers 8..385.
    auto frame = [&p](const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    };
    frame({8, 8, 377, 65}, Look::red);
    frame({408, 8, 393, 65}, Look::green);
    frame({16, 88, 273, 57}, Look::red);
    frame({504, 88, 297, 57}, Look::green);
    frame({472, 176, 337, 129}, Look::yellow);
    frame({456, 312, 361, 73}, Look::magenta);
    // Connecting lines from the name frames down to the details, with small ovals at the joints.
    p.setPen(QPen(Look::red, 1));
    // Red: x 152 from the name frame's bottom (8 + 65 = 73) to the details frame's top at 88; then
    // from the details frame's right edge (16 + 273 = 289) to the picture box at 304.
    p.drawLine(152, 73, 152, 88);
    p.drawLine(289, 116, 304, 116);
    p.setPen(QPen(Look::green, 1));
    p.drawLine(600, 73, 600, 88);
    // Green: from the picture box's right edge (408 + 81 = 489) to the details frame at 504.
    p.drawLine(489, 116, 504, 116);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::red);
    // The ovals sit at y 80, midway along the vertical joints.
    p.drawEllipse(QPointF(152, 80), 3, 3);
    p.setBrush(Look::green);
    p.drawEllipse(QPointF(600, 80), 3, 3);
    p.setBrush(Look::yellow);
    p.drawEllipse(QPointF(464, 168), 3, 3);
    // The frame of the history writer's progress bar.
    p.setPen(QPen(Look::magenta, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets centre the 1-pixel line on pixel centres, so antialiasing keeps it
    // one sharp pixel wide around the bar that starts at 8,353.
    p.drawRect(QRectF(8.5, 353.5, 192, 24));
}
