// Every text of the windows fits its control in the language of the test's locale: German
// words run longer than English ones, and most windows are laid out in fixed twips. A
// text is measured as the control draws it, in its font inside its contents rectangle:
// a label wrapped or on its lines, a button's caption beside its indicator, a frame's
// title above its contents; and the labels whose text changes, with every text they take.
#include "MainWindowRig.h"

#include "databank/CharacterRecord.h"
#include "match/CharsetCheck.h"
#include "match/CheatConsole.h"
#include "match/CheatFlags.h"
#include "match/MatchSession.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace
{

// The rectangle a label's text is laid out in.
QRect textArea(const QLabel* label)
{
    QRect area = label->contentsRect();
    const int margin = label->margin();
    return area.adjusted(margin, margin, -margin, -margin);
}

// Whether text laid out as `needed` shows whole in `area`: every character across, and
// every line down. A line's box is taller than its letters (room for accents above and
// descenders below), so a quarter of a line may stand out of the area; a line more may not.
bool fits(const QRect& needed, const QRect& area, const QFontMetrics& fm)
{
    return needed.width() <= area.width() && needed.height() <= area.height() + fm.height() / 4;
}

QString overflowText(const QRect& needed, const QRect& area)
{
    return QStringLiteral("needs %1x%2 in %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(area.width())
        .arg(area.height());
}

// Empty when the text fits; otherwise what does not fit, and by how much.
QString labelOverflow(const QLabel* label, const QString& text)
{
    const QRect area = textArea(label);
    const QFontMetrics fm(label->font());
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // Laid out in a rectangle as wide as the label but as high as it needs.
    const QRect needed = fm.boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, text);
    return fits(needed, area, fm) ? QString() : overflowText(needed, area);
}

QString buttonOverflow(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (button->inherits("QRadioButton"))
        contents = QStyle::SE_RadioButtonContents;
    else if (button->inherits("QCheckBox"))
        contents = QStyle::SE_CheckBoxContents;
    const QRect area = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics fm(button->font());
    const QRect needed = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextShowMnemonic, button->text());
    return fits(needed, area, fm) ? QString() : overflowText(needed, area);
}

QString groupBoxOverflow(const QGroupBox* box)
{
    // The box asks for at least its title's width with the style's margins around it.
    const int needed = box->minimumSizeHint().width();
    if (needed <= box->width())
        return {};
    return QStringLiteral("needs %1 in %2").arg(needed).arg(box->width());
}

// Every text of the window that does not fit, one line each.
QStringList overflows(const QWidget* window)
{
    QStringList out;
    const auto note = [&out](const QWidget* w, const QString& text, const QString& why) {
        if (!why.isEmpty())
            out << QStringLiteral("%1 \"%2\": %3").arg(w->objectName(), text, why);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->pixmap().isNull() && !label->size().isEmpty())
            note(label, label->text(), labelOverflow(label, label->text()));
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty())
            note(button, button->text(), buttonOverflow(button));
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (!box->title().isEmpty())
            note(box, box->title(), groupBoxOverflow(box));
    }
    return out;
}

// What the status display is given besides a match's names: the charsets' outcomes, the
// session's texts and every answer of the cheat console.
QStringList statusTexts()
{
    QStringList texts{MatchSession::notEnoughMatchesText(), MatchSession::statisticsHint()};
    for (auto outcome :
         {CharsetCheck::Outcome::TooFew, CharsetCheck::Outcome::Charset1Empty, CharsetCheck::Outcome::Charset2Empty,
          CharsetCheck::Outcome::NoTwoNames, CharsetCheck::Outcome::Ready})
        texts << CharsetCheck::statusText(outcome);
    CheatFlags flags;
    CheatConsole console(flags, CheatConsole::defaultPasscode());
    const auto type = [&console](const QString& text) {
        for (QChar c : text)
            console.key(c);
    };
    console.click();
    texts << console.statusText();
    type(QStringLiteral("wrong"));
    texts << console.statusText();
    console.submit();
    texts << console.statusText();
    console.click();
    type(CheatConsole::defaultPasscode());
    texts << console.statusText();
    console.submit();
    texts << console.statusText();
    for (const char* code : {"LowTides", "GoldenThread", "Velvetine", "K99P_ZR", "QXJD", "DrifterOtter", "PlanoBlend",
                             "FlyAwayz", "nonsense", "StopTrick"}) {
        console.click();
        texts << console.statusText();
        type(QLatin1String(code));
        console.submit();
        texts << console.statusText();
    }
    return texts;
}

} // namespace

class TstFit : public QObject
{
    Q_OBJECT

private slots:
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void changingTextsFit_data();
    void changingTextsFit();
};

void TstFit::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& name : MainWindowRig::windowNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TstFit::textsFitTheirControls()
{
    QFETCH(QString, window);
    MainWindowRig rig;
    rig.loadAndSelectAll(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"));
    QWidget* w = rig.showWindow(window);
    // As the window stands after a databank is chosen: the counts filled in, the hidden
    // dump button measured as it will show.
    const QStringList cut = overflows(w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TstFit::changingTextsFit_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("texts");

    CheatFlags flags;
    CheatConsole console(flags, CheatConsole::defaultPasscode());
    const QString idle = console.heading();
    console.click();
    for (QChar c : CheatConsole::defaultPasscode())
        console.key(c);
    console.submit();
    QTest::newRow("status") << "LblStatus" << statusTexts();
    QTest::newRow("status heading") << "LblStatus3" << QStringList{idle, console.heading()};
    // As the match shows them, in capitals.
    QTest::newRow("gender") << "LblGender1"
                            << QStringList{CharacterRecord::fromLine(u"Ann|b|s|F").Gender.toUpper(),
                                           CharacterRecord::fromLine(u"Bob|b|s|M").Gender.toUpper()};
}

void TstFit::changingTextsFit()
{
    QFETCH(QString, label);
    QFETCH(QStringList, texts);
    MainWindowRig rig;
    const QLabel* shownIn = rig.control<QLabel>(label);
    QStringList cut;
    for (const QString& text : std::as_const(texts)) {
        const QString why = labelOverflow(shownIn, text);
        if (!why.isEmpty())
            cut << QStringLiteral("\"%1\": %2").arg(text, why);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QObject* makeTstFit()
{
    return new TstFit;
}

#include "FitTests.moc"
