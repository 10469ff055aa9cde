#include "match/MatchCard.h"

#include "databank/CharacterRecord.h"
#include "databank/PictureName.h"
#include "match/MatchOutcome.h"
#include "platform/AppInfo.h"
#include "platform/Look.h"
#include "platform/PictureStore.h"
#include "platform/TextWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

namespace
{

// The main window's digits are 61 x 76 on a 64-pixel pitch; the card shows them 1.5 times
// as large.
constexpr int kDigitWidth = 92;
constexpr int kDigitHeight = 114;
constexpr int kDigitPitch = 96;
constexpr int kDigitsLeft = (MatchCard::kWidth - 2 * kDigitPitch - kDigitWidth) / 2;
constexpr int kDigitsTop = 480;
constexpr int kPortraitSize = 260;
constexpr int kPortraitTop = 82;
constexpr int kColumnWidth = 520;
constexpr PerSide<int> kColumnLeft{40, 640};
// A long name shortened for a file name keeps this many characters.
constexpr qsizetype kFileNameChars = 60;
// A line of the card is 520 pixels wide: a few hundred characters fill it in any face, and
// laying out more costs seconds when they are combining marks stacked on one letter.
constexpr qsizetype kLongestCardText = 500;

// The program's faces, in pixels so the card looks the same on any screen, with fallbacks
// for names in scripts that Liberation Sans lacks.
QFont cardFont(const QString& family, int pixels, int weight)
{
    QFont f;
    f.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC")});
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(weight));
    return f;
}

QFont nameFont()
{
    return cardFont(QStringLiteral("Arial"), 34, QFont::Bold);
}

QFont sourceFont()
{
    return cardFont(QStringLiteral("DejaVu Sans"), 19, QFont::Normal);
}

QFont blackFont(int pixels)
{
    return cardFont(QStringLiteral("Arial Black"), pixels, QFont::Black);
}

QString elided(const QString& text, const QFont& font, int width)
{
    // Tabs and other controls would draw as boxes or jump; a card shows them as spaces.
    QString clean = text;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    // Measured on an image, as the card is drawn, not on the screen.
    static const QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &device).elidedText(clean, Qt::ElideRight, width);
}

void drawShadowed(QPainter& p, const QRect& place, const QString& text, const QColor& colour, const QColor& shadow)
{
    p.setPen(shadow);
    p.drawText(place.translated(2, 2), Qt::AlignCenter | Qt::TextSingleLine, text);
    p.setPen(colour);
    p.drawText(place, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// The outlines of the main window, in the card's proportions.
void drawDecoration(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (const CharsetSide side : kBothSides) {
        p.setPen(QPen(Look::charsetColour(side), 3));
        p.drawRoundedRect(QRectF(kColumnLeft[side] - 10, 66, kColumnWidth + 20, 390), 18, 18);
    }
    // The cross-hatched box behind the digits.
    const QRect box(kDigitsLeft - 28, kDigitsTop - 14, 2 * kDigitPitch + kDigitWidth + 56, kDigitHeight + 28);
    p.setPen(QPen(Look::darkRed, 2));
    p.setBrush(QBrush(Look::deepRed, Qt::DiagCrossPattern));
    p.drawRect(box);
    p.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

MatchCard::MatchCard(PictureStore* pictures) : m_pictures(pictures) {}

QRect MatchCard::portraitRect(CharsetSide side)
{
    const int centre = kColumnLeft[side] + kColumnWidth / 2;
    return {centre - kPortraitSize / 2, kPortraitTop, kPortraitSize, kPortraitSize};
}

QRect MatchCard::nameRect(CharsetSide side)
{
    return {kColumnLeft[side], 356, kColumnWidth, 48};
}

QRect MatchCard::sourceRect(CharsetSide side)
{
    return {kColumnLeft[side], 408, kColumnWidth, 30};
}

QRect MatchCard::digitRect(int k)
{
    return {kDigitsLeft + k * kDigitPitch, kDigitsTop, kDigitWidth, kDigitHeight};
}

QImage MatchCard::digitImage(int id)
{
    const QImage digit(QStringLiteral(":/digits/digit%1.png").arg(id));
    return digit.scaled(kDigitWidth, kDigitHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

MatchCard::Texts MatchCard::texts(const MatchOutcome& match)
{
    Texts t;
    const QFont names = nameFont();
    const QFont sources = sourceFont();
    for (const CharsetSide side : kBothSides) {
        const MatchOutcome::Side& drawn = match.sides[side];
        t.names[side] = elided(shownText(drawn.shown.trimmed(), kLongestCardText), names, nameRect(side).width());
        t.sources[side] =
            elided(shownText(drawn.source.trimmed(), kLongestCardText), sources, sourceRect(side).width());
    }
    return t;
}

QImage MatchCard::portrait(const QString& name, QSize size)
{
    if (!m_pictures)
        return {};
    PictureStore::Result r = m_pictures->loadFile(pictureFileName(name));
    // A picture that is there but will not decode: the card still wants a face.
    if (r.outcome == PictureStore::Outcome::Failed)
        r = m_pictures->loadFile(QStringLiteral("noimage.jpg"));
    if (r.pixmap.isNull())
        return {};
    // Stretched to the box, as the main window shows it.
    return r.pixmap.toImage()
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage MatchCard::render(const MatchOutcome& match)
{
    QImage card(kWidth, kHeight, QImage::Format_RGB32);
    card.fill(Qt::black);
    QPainter p(&card);
    drawDecoration(p);

    for (const CharsetSide side : kBothSides) {
        const QRect place = portraitRect(side);
        const QImage face = portrait(match.sides[side].name, place.size());
        if (!face.isNull())
            p.drawImage(place.topLeft(), face);
        p.setPen(QPen(Look::charsetColour(side), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(place.adjusted(-3, -3, 2, 2));
    }

    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(blackFont(46));
    drawShadowed(p, QRect(kWidth / 2 - 50, kPortraitTop + kPortraitSize / 2 - 50, 100, 100), QStringLiteral("X"),
                 Look::red, Look::deepRed);

    const Texts t = texts(match);
    const PerSide<QColor> shadows{Look::darkRed, Look::darkGreen};
    for (const CharsetSide side : kBothSides) {
        p.setFont(nameFont());
        drawShadowed(p, nameRect(side), t.names[side], Look::charsetColour(side), shadows[side]);
        p.setFont(sourceFont());
        p.setPen(Look::charsetColour(side));
        p.drawText(sourceRect(side), Qt::AlignCenter | Qt::TextSingleLine, t.sources[side]);
    }

    for (int k = 0; k < 3; ++k)
        p.drawImage(digitRect(k).topLeft(), digitImage(match.digitPictures[size_t(k)]));
    // The decimal point on the lower right corner of the middle digit, as in the window.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::red);
    const QRect middle = digitRect(1);
    p.drawEllipse(QRectF(middle.right() - 4, middle.bottom() - 8, 11, 11));
    p.setFont(blackFont(56));
    drawShadowed(p, QRect(digitRect(2).right() + 36, kDigitsTop, 80, kDigitHeight), QStringLiteral("%"), Look::red,
                 Look::deepRed);

    p.setFont(blackFont(34));
    drawShadowed(p, QRect(0, 14, kWidth, 44), AppInfo::title().toUpper(), Look::yellow, Look::olive);
    p.setFont(cardFont(QStringLiteral("Arial"), 16, QFont::Bold));
    p.setPen(Look::magenta);
    p.drawText(QRect(kWidth - 300, kHeight - 36, 280, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Tandemix ") + AppInfo::versionText());
    p.end();
    return card;
}

QString MatchCard::fileNameFor(const QString& name1, const QString& name2)
{
    const auto clean = [](const QString& name) {
        // Invisible format characters (a right-to-left override turns "gpj.exe" around) and
        // controls go: a file name shows what it is.
        QList<uint> visible = name.toUcs4();
        visible.removeIf([](uint c) {
            const QChar::Category category = QChar::category(char32_t(c));
            return category == QChar::Other_Format || category == QChar::Other_Control;
        });
        QString out = QString::fromUcs4(reinterpret_cast<const char32_t*>(visible.constData()), visible.size());
        out = out.trimmed();
        if (out.size() > kFileNameChars) {
            qsizetype keep = kFileNameChars;
            if (out[keep - 1].isHighSurrogate())
                --keep;
            out = out.left(keep).trimmed();
        }
        // "/" ends a name on Linux; the rest trouble the systems a card is sent to.
        for (QChar& c : out)
            if (QStringView(u"/\\:*?\"<>|").contains(c))
                c = u'_';
        if (out.isEmpty())
            out = QStringLiteral("Unnamed");
        return out;
    };
    QString file = clean(name1) + QStringLiteral(" x ") + clean(name2) + QStringLiteral(".png");
    // A leading dot would hide the file, a leading dash makes it an option to the next command.
    if (file.startsWith(u'.') || file.startsWith(u'-'))
        file[0] = u'_';
    return file;
}

SaveResult MatchCard::writeFile(const QImage& card, const QString& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(card))
        return {false,
                QCoreApplication::translate("MatchCard", "Could not write the file %1:\n%2")
                    .arg(path, writer.errorString()),
                0};
    return saveBytes(path, png);
}
