// The cheat console and the two files of the main window: history and table dump.
#include "ScriptedRandomSource.h"
#include "match/CheatConsole.h"
#include "match/CheatFlags.h"
#include "match/HistoryWriter.h"
#include "match/StatTable.h"
#include "match/StatTableDump.h"
#include "platform/RandomSource.h"
#include "platform/TextWriter.h"

#include "FailingDevice.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

Q_DECLARE_METATYPE(StatTable)

using Flags = CheatFlags;

// The flags a string of eight 0s and 1s names, flag 0 first.
Flags flagsOf(const char* bits)
{
    Flags flags;
    for (int i = 0; i < Flags::kCount; ++i)
        flags.set(static_cast<CheatFlag>(i), bits[i] == '1');
    return flags;
}
using State = CheatConsole::State;

namespace
{
using TestFiles::FileSizeLimit;
using TestFiles::readAll;
using TestFiles::writeBytes;

// Texts the console shows word for word. The prompt ends in a space, which the console drops once
// a Backspace has been typed.
const QString kPrompt = QStringLiteral("Preparing to enter Cheat mode.  Enter Cheat Passcode ");
const QString kGranted = QStringLiteral("\n  ACCESS GRANTED.\n .......CHEATER!");
const QString kDenied = QStringLiteral("ACCESS DENIED!!  Click here to retry.");

// Feeds the text to the console one character at a time, as key presses arrive, and ignores
// whether each key was accepted.
void type(CheatConsole& console, const QString& text)
{
    for (QChar c : text)
        console.key(c);
}

// A console in cheat mode, ready for a code (clicked after the passcode).
void enterCheatMode(CheatConsole& console)
{
    // The first click moves from Idle to waiting for the passcode. The passcode comes from the
    // console itself, so this works whatever passcode it was built with.
    console.click();
    type(console, console.passcode());
    QVERIFY(console.submit());
    QCOMPARE(console.state(), State::CheatMode);
    // This click clears the kept passcode from the input. Without it, a code typed next would be
    // appended to the passcode and rejected, as codeTypedWithoutNewClickIsInvalid shows.
    console.click();
}

// Clicks first so the input starts empty. Returns what submit() reports.
bool submitCode(CheatConsole& console, const QString& code)
{
    console.click();
    type(console, code);
    return console.submit();
}

// Builds n distinct lines whose percentages run from 0 to 99.9. For example, i = 1234 gives "Name
// 1234 × Other 638 = 23.4%", because 1234 * 7 % 1000 = 638 and 1234 % 1000 / 10.0 = 23.4.
QStringList historyLines(qsizetype n)
{
    QStringList lines;
    lines.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        lines << QStringLiteral("Name %1 × Other %2 = %3%").arg(i).arg(i * 7 % 1000).arg(i % 1000 / 10.0);
    return lines;
}

// The history and the dump written the way the main window writes them.
SaveResult saveHistory(const QString& path, const QStringList& lines, const HistoryWriter::ProgressFn& progress = {})
{
    // The encoding is chosen from all lines before any byte is written, so one line outside the
    // narrow encoding turns the whole file into UTF-8. The progress callback goes into the body
    // and is reported while the body is produced.
    return saveText(path, TextWriter::encodingFor(lines),
                    HistoryWriter::body(HistoryWriter::Lines::of(lines), progress));
}

// Same as saveHistory, but onto an already open device, so tests can write into a QBuffer or a
// device that fails.
SaveResult writeHistory(QIODevice& device, const QStringList& lines, const HistoryWriter::ProgressFn& progress = {})
{
    return writeText(device, TextWriter::encodingFor(lines),
                     HistoryWriter::body(HistoryWriter::Lines::of(lines), progress));
}

SaveResult saveDump(const QString& path, const StatTable& table)
{
    // A dump takes its encoding from the table, meaning the names of both charsets, rather than
    // from its lines.
    return saveText(path, table.fileEncoding(), StatTableDump::body(table));
}

SaveResult writeDump(QIODevice& device, const StatTable& table)
{
    return writeText(device, table.fileEncoding(), StatTableDump::body(table));
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows that the slot
// of the same name runs once each.
class TstCheat : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test.
    void initTestCase();

    // Console
    void startsIdleAndIgnoresKeys();
    void clickWaitsForPasscodeAndEchoesStars();
    void backspaceOnEmptyInputChangesNothing();
    void rightPasscodeGrantsCheatMode();
    void wrongPasscodeIsDenied_data();
    void wrongPasscodeIsDenied();
    void passcodeComesFromSettings();
    void codes_data();
    void codes();
    void codeTypedWithoutNewClickIsInvalid();
    void digitCheatsExcludeEachOther();
    void stopTrickLeavesCheatMode();
    void closingHint_data();
    void closingHint();

    // History file
    void historyOfThreeLines();
    void historyProgress_data();
    void historyProgress();
    void historyRepaintsOnlyOnVisibleChange();
    void historyInUtf8WhenALineDoesNotFit();
    void historyFailingPartWayKeepsExistingFile();
    void historyFailingDeviceReportsFailure();
    void historyTargetThatCannotBeCreated();

    // Table dump
    void dumpNineLineExample();
    void dumpWritesWhatTheTableHolds_data();
    void dumpWritesWhatTheTableHolds();
    void dumpMatchesEveryCell();
    void dumpEncoding_data();
    void dumpEncoding();
    void dumpFailures();

private:
    // Holds the output files that several tests write. It is removed with the test object.
    QTemporaryDir m_dir;
    // Receives the native user settings for the whole run, so settings tests write here.
    QTemporaryDir m_settingsDir;
};

void TstCheat::initTestCase()
{
    // Every later test writes into these folders, so a failure here stops the run before any file
    // is touched.
    QVERIFY(m_dir.isValid());
    QVERIFY(m_settingsDir.isValid());
    // Never read or touch the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
}

void TstCheat::startsIdleAndIgnoresKeys()
{
    Flags flags{};
    CheatConsole console(flags);
    QCOMPARE(console.state(), State::Idle);
    QCOMPARE(console.heading(), QStringLiteral("Status"));
    QVERIFY(!console.submitVisible());
    QVERIFY(!console.dumpVisible());

    // In Idle every key is refused, and key() reports that with false.
    for (QChar c : QStringLiteral("quietLotus"))
        QVERIFY(!console.key(c));
    // Backspace is refused in Idle too.
    QVERIFY(!console.key(QChar(CheatConsole::kBackspace)));
    QVERIFY(!console.submit());
    QCOMPARE(console.cheatInput(), QString());
    QCOMPARE(console.statusText(), QString());
    QCOMPARE(console.state(), State::Idle);
    // Nothing in Idle may change the shared flags.
    QCOMPARE(flags, Flags{});
}

void TstCheat::clickWaitsForPasscodeAndEchoesStars()
{
    Flags flags{};
    CheatConsole console(flags);
    // Returns true because the click changed the console state.
    QVERIFY(console.click());
    QCOMPARE(console.state(), State::WaitingForPasscode);
    QVERIFY(console.passcodeMode() && !console.cheatMode());
    // The status is the prompt, a newline and ">>", followed by one star per typed character.
    QCOMPARE(console.statusText(), kPrompt + QStringLiteral("\n>>"));
    QVERIFY(console.submitVisible());
    QCOMPARE(console.heading(), QStringLiteral("Status"));

    // An accepted key returns true.
    QVERIFY(console.key(QLatin1Char('q')));
    type(console, QStringLiteral("uiet"));
    QCOMPARE(console.cheatInput(), QStringLiteral("quiet"));
    // Five characters of input give five stars. The passcode itself is never shown.
    QCOMPARE(console.statusText(), kPrompt + QStringLiteral("\n>>*****"));

    // After a Backspace the prompt loses its trailing space.
    QVERIFY(console.key(QChar(CheatConsole::kBackspace)));
    // Backspace removes the last character.
    QCOMPARE(console.cheatInput(), QStringLiteral("quie"));
    // trimmed() removes only the prompt's trailing space, since the prompt has no leading space.
    QCOMPARE(console.statusText(), kPrompt.trimmed() + QStringLiteral("\n>>****"));

    // A new click starts the input afresh.
    console.click();
    // The click empties the input, and the untrimmed prompt comes back.
    QCOMPARE(console.cheatInput(), QString());
    QCOMPARE(console.statusText(), kPrompt + QStringLiteral("\n>>"));
}

void TstCheat::backspaceOnEmptyInputChangesNothing()
{
    Flags flags{};
    CheatConsole console(flags);
    console.click();
    const QString before = console.statusText();
    // Backspace with nothing to delete is refused, and the status text stays exactly as it was.
    QVERIFY(!console.key(QChar(CheatConsole::kBackspace)));
    QCOMPARE(console.statusText(), before);
    QCOMPARE(console.cheatInput(), QString());

    // enterCheatMode ends with a click, so the input is empty here as well.
    enterCheatMode(console);
    const QString inCheat = console.statusText();
    QVERIFY(!console.key(QChar(CheatConsole::kBackspace)));
    QCOMPARE(console.statusText(), inCheat);
}

void TstCheat::rightPasscodeGrantsCheatMode()
{
    Flags flags{};
    CheatConsole console(flags);
    console.click();
    // With no passcode given to the constructor, the console expects quietLotus, the same default
    // that passcodeComesFromSettings reads.
    type(console, QStringLiteral("quietLotus"));
    // submit() returns true whenever it acts, whether access is granted or denied.
    QVERIFY(console.submit());
    QCOMPARE(console.state(), State::CheatMode);
    QVERIFY(console.cheatMode() && !console.passcodeMode());
    QCOMPARE(console.statusText(), kGranted);
    QCOMPARE(console.heading(), QStringLiteral("Status/CheatCenter"));
    QVERIFY(console.submitVisible());
    QVERIFY(!console.dumpVisible());
    // The passcode stays in the input after the grant, and the next click clears it.
    QCOMPARE(console.cheatInput(), QStringLiteral("quietLotus"));
    // Being granted cheat mode sets no flag by itself.
    QCOMPARE(flags, Flags{});

    QVERIFY(console.click());
    // In cheat mode a click clears the input and shows the code prompt.
    QCOMPARE(console.statusText(), QStringLiteral("Cheat option Enabled.\n>>"));
    // Codes echo as typed.
    type(console, QStringLiteral("QXJ"));
    QCOMPARE(console.statusText(), QStringLiteral("Cheat option Enabled.\n>>QXJ"));
    // Backspace works on plain code text as it does on stars.
    console.key(QChar(CheatConsole::kBackspace));
    QCOMPARE(console.statusText(), QStringLiteral("Cheat option Enabled.\n>>QX"));
}

// Each row fails exact comparison: a different case, no input at all, an extra character, or one
// character short. So the check neither folds case, trims input nor accepts a prefix.
void TstCheat::wrongPasscodeIsDenied_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("other case") << "QUIETLOTUS";
    QTest::newRow("lower case") << "quietlotus";
    QTest::newRow("empty") << "";
    QTest::newRow("trailing space") << "quietLotus ";
    QTest::newRow("prefix") << "quietLotu";
}

void TstCheat::wrongPasscodeIsDenied()
{
    QFETCH(QString, typed);
    Flags flags{};
    CheatConsole console(flags);
    console.click();
    type(console, typed);
    // A denied passcode still counts as an action, so submit() returns true.
    QVERIFY(console.submit());
    QCOMPARE(console.statusText(), kDenied);
    // Denial goes back to Idle. Unlike StopTrick, it leaves the submit button showing.
    QCOMPARE(console.state(), State::Idle);
    QCOMPARE(console.heading(), QStringLiteral("Status"));
    // The button stays but does nothing, and keys are ignored, until the next click.
    QVERIFY(console.submitVisible());
    QVERIFY(!console.submit());
    QVERIFY(!console.key(QLatin1Char('x')));
    QCOMPARE(console.statusText(), kDenied);

    // One click is enough to try again.
    console.click();
    QCOMPARE(console.state(), State::WaitingForPasscode);
    type(console, QStringLiteral("quietLotus"));
    console.submit();
    QCOMPARE(console.state(), State::CheatMode);
}

void TstCheat::passcodeComesFromSettings()
{
    // initTestCase redirected the native user scope, so this writes inside m_settingsDir.
    QSettings settings(QStringLiteral("tandemix"), QStringLiteral("tandemix"));
    // With the key absent, settingsPasscode() falls back to quietLotus.
    settings.remove(QStringLiteral("cheat/passcode"));
    settings.sync();
    QCOMPARE(CheatConsole::settingsPasscode(), QStringLiteral("quietLotus"));

    // A stored value replaces the default.
    settings.setValue(QStringLiteral("cheat/passcode"), QStringLiteral("OpenSesame"));
    settings.sync();
    QCOMPARE(CheatConsole::settingsPasscode(), QStringLiteral("OpenSesame"));
    // Removing the key again keeps later tests on the default.
    settings.remove(QStringLiteral("cheat/passcode"));

    Flags flags{};
    // The passcode given here replaces the default, so quietLotus is denied below.
    CheatConsole console(flags, QStringLiteral("OpenSesame"));
    console.click();
    type(console, QStringLiteral("quietLotus"));
    console.submit();
    QCOMPARE(console.statusText(), kDenied);
    console.click();
    type(console, QStringLiteral("OpenSesame"));
    console.submit();
    QCOMPARE(console.state(), State::CheatMode);
    // The closing hint names the console's own passcode, not the default.
    QVERIFY(console.closingHint(0.0)->contains(QStringLiteral("\n\nOpenSesame\n")));
}

void TstCheat::codes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("status");
    // The flag is an index into the cheat flags. Each valid code's index equals its row position.
    QTest::addColumn<int>("flag"); // -1: none
    QTest::addColumn<bool>("dump");

    QTest::newRow("LowTides") << "LowTides"
                              << "LOWTIDES!  All matches at 00.1%!" << 0 << false;
    QTest::newRow("GoldenThread") << "GoldenThread"
                                  << "GOLDENTHREAD! All matches at 99.9%" << 1 << false;
    QTest::newRow("Velvetine") << "Velvetine"
                               << "VELVETINE! Quillfeather's lucky day!" << 2 << false;
    QTest::newRow("K99P_ZR") << "K99P_ZR"
                             << "  K99P_ZR!      \n\nCOME ON, GARVEN!" << 3 << false;
    QTest::newRow("QXJD") << "QXJD"
                          << "QXJD!  Programmer's luck!" << 4 << false;
    QTest::newRow("DrifterOtter") << "DrifterOtter"
                                  << "DRIFTEROTTER! TW's chance to shine!" << 5 << false;
    QTest::newRow("PlanoBlend") << "PlanoBlend"
                                << "PLANOBLEND!  NOT CODED YET!!" << 6 << false;
    // Only FlyAwayz shows the dump button, and it sets the last flag.
    QTest::newRow("FlyAwayz") << "FlyAwayz"
                              << "DEBUG.             Nothin' Special" << 7 << true;
    // Codes are compared case sensitively. The passcode is not a code.
    QTest::newRow("other case") << "lowtides"
                                << "INVALID CHEATCODE." << -1 << false;
    QTest::newRow("empty") << ""
                           << "INVALID CHEATCODE." << -1 << false;
    QTest::newRow("passcode") << "quietLotus"
                              << "INVALID CHEATCODE." << -1 << false;
}

void TstCheat::codes()
{
    QFETCH(QString, code);
    QFETCH(QString, status);
    QFETCH(int, flag);
    QFETCH(bool, dump);

    Flags flags{};
    CheatConsole console(flags);
    enterCheatMode(console);
    type(console, code);
    // In cheat mode, codes echo as typed and are never starred.
    QCOMPARE(console.statusText(), QStringLiteral("Cheat option Enabled.\n>>") + code);
    QVERIFY(console.submit());
    QCOMPARE(console.statusText(), status);
    Flags expected{};
    // Only the row's own flag may be set, so one code never touches another flag.
    if (flag >= 0)
        expected.set(static_cast<CheatFlag>(flag));
    QCOMPARE(flags, expected);
    // The dump button shows only after FlyAwayz.
    QCOMPARE(console.dumpVisible(), dump);
    QCOMPARE(console.state(), State::CheatMode);
    QCOMPARE(console.heading(), QStringLiteral("Status/CheatCenter"));
    // The input stays until the next click; entering the code again changes nothing but the status.
    QCOMPARE(console.cheatInput(), code);
    // Submitting the kept input again is allowed and leaves the flags as they were.
    QVERIFY(console.submit());
    QCOMPARE(console.statusText(), status);
    QCOMPARE(flags, expected);
}

void TstCheat::codeTypedWithoutNewClickIsInvalid()
{
    Flags flags{};
    CheatConsole console(flags);
    // No click follows the granted passcode, so the input still holds it.
    console.click();
    type(console, QStringLiteral("quietLotus"));
    console.submit();
    type(console, QStringLiteral("LowTides"));
    // New keys are appended to the kept passcode.
    QCOMPARE(console.cheatInput(), QStringLiteral("quietLotusLowTides"));
    // The kept passcode stays hidden; only the code shows.
    QCOMPARE(console.statusText(), QStringLiteral("Cheat option Enabled.\n>>**********LowTides"));
    // Nine Backspaces remove the eight characters of LowTides and one of the ten passcode
    // characters, so ten stars become nine.
    for (int i = 0; i < 9; ++i)
        console.key(QChar(CheatConsole::kBackspace));
    QCOMPARE(console.statusText(), QStringLiteral("Cheat option Enabled.\n>>*********"));
    // This restores the full passcode before LowTides. The whole input quietLotusLowTides is
    // compared, so it is invalid.
    type(console, QStringLiteral("sLowTides"));
    console.submit();
    QCOMPARE(console.statusText(), QStringLiteral("INVALID CHEATCODE."));
    QCOMPARE(flags, Flags{});
}

void TstCheat::digitCheatsExcludeEachOther()
{
    Flags flags{};
    CheatConsole console(flags);
    enterCheatMode(console);
    // LowTides sets flag 0 and Velvetine sets flag 2. GoldenThread then sets flag 1 and clears
    // flag 0.
    submitCode(console, QStringLiteral("LowTides"));
    submitCode(console, QStringLiteral("Velvetine"));
    submitCode(console, QStringLiteral("GoldenThread"));
    // Flags 1 and 2 are set.
    QCOMPARE(flags, flagsOf("01100000"));
    submitCode(console, QStringLiteral("LowTides"));
    // LowTides clears flag 1 in turn, and flag 2 stays, so only flags 0 and 1 exclude each other.
    QCOMPARE(flags, flagsOf("10100000"));
}

void TstCheat::stopTrickLeavesCheatMode()
{
    Flags flags{};
    CheatConsole console(flags);
    enterCheatMode(console);
    // GoldenThread is left out because it would clear LowTides. This sets flags 0 and 2 to 7.
    for (const char* code : {"LowTides", "Velvetine", "K99P_ZR", "QXJD", "DrifterOtter", "PlanoBlend", "FlyAwayz"})
        QVERIFY(submitCode(console, QString::fromLatin1(code)));
    QVERIFY(console.dumpVisible());

    // StopTrick is accepted like a code and reports true.
    QVERIFY(submitCode(console, QStringLiteral("StopTrick")));
    QCOMPARE(console.statusText(), QStringLiteral("   STOPTRICK!       Cheat mode       disabled !"));
    QCOMPARE(console.state(), State::Idle);
    QCOMPARE(console.heading(), QStringLiteral("Status"));
    // Unlike a denied passcode, StopTrick also hides the submit button.
    QVERIFY(!console.submitVisible());
    QVERIFY(!console.dumpVisible());
    // Flags 0 to 6 go off; the debug flag is left as it was.
    QCOMPARE(flags, flagsOf("00000001"));
    // Back in Idle, keys and submit are refused again.
    QVERIFY(!console.key(QLatin1Char('a')));
    QVERIFY(!console.submit());

    // Coming back needs the passcode again, and the dump button needs its code again.
    console.click();
    // One click leads back to the passcode prompt, as at the start.
    QCOMPARE(console.state(), State::WaitingForPasscode);
    type(console, QStringLiteral("quietLotus"));
    console.submit();
    // The debug flag is still set, yet the dump button stays hidden until FlyAwayz is entered
    // again.
    QVERIFY(!console.dumpVisible());
}

void TstCheat::closingHint_data()
{
    // r is the one random number given to closingHint().
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0") << 0.0 << true;
    // The rows straddle 1/87000. Just under it the hint shows; at it or above, it does not.
    QTest::newRow("0.99/87000") << 0.99 / 87000 << true;
    QTest::newRow("1/87000") << 1.0 / 87000 << false;
    QTest::newRow("0.5") << 0.5 << false;
    // This is the largest double below 1, the top of the range a random number in [0, 1) can take.
    QTest::newRow("almost 1") << std::nextafter(1.0, 0.0) << false;
}

void TstCheat::closingHint()
{
    QFETCH(double, r);
    QFETCH(bool, shown);
    // The source hands out the listed number, so the test decides what closingHint() receives.
    ScriptedRandomSource random({r});
    Flags flags{};
    // A const console is used because closingHint() can be called on it.
    const CheatConsole console(flags);
    const auto hint = console.closingHint(random.next());
    // The hint is optional: present when shown, empty otherwise.
    QCOMPARE(hint.has_value(), shown);
    if (!shown)
        return;
    // The full text with the default passcode, where a blank line sets the passcode apart.
    QCOMPARE(*hint, QStringLiteral("For future reference: To cheat, click on the Status display!  The password is:\n"
                                   "\n"
                                   "quietLotus\n"
                                   "This is case sensitive!  May you have a GoldenThread, with LowTides of failure!\n"
                                   "Be sure to StopTrick when you're done."));
}

void TstCheat::historyOfThreeLines()
{
    const QString path = m_dir.filePath(QStringLiteral("three.out"));
    // × and ë both fit Windows-1252, so this history is written in the narrow encoding.
    const QStringList lines{QStringLiteral("Ann × Bob = 7.3%"), QStringLiteral("Zoë × Bob = 40%"),
                            QStringLiteral("Ann × Cy = 0%")};
    QStringList texts;
    QList<int> widths;
    // Collects each progress report, with its text and bar width, in order.
    const SaveResult saved = saveHistory(path, lines, [&](const HistoryWriter::Progress& p) {
        texts << p.text;
        widths << p.barWidth;
    });
    QVERIFY(saved.ok);
    QVERIFY(saved.message.isEmpty());
    // Each character is one byte (× is D7, ë is EB). There is no byte order mark, each line ends
    // in CRLF, and an empty line closes the file.
    QCOMPARE(readAll(path), QByteArray("Ann \xD7 Bob = 7.3%\r\nZo\xEB \xD7 Bob = 40%\r\nAnn \xD7 Cy = 0%\r\n\r\n"));
    // One report comes before each line and one at the end. The percentages are cut to a tenth,
    // not rounded: 2/3 shows 66.6, not 66.7.
    QCOMPARE(texts, (QStringList{QStringLiteral("0%"), QStringLiteral("33.3%"), QStringLiteral("66.6%"),
                                 QStringLiteral("100%")}));
    // The full bar is 193 wide, and widths are cut down too: 193/3 = 64.33 gives 64, and 386/3 =
    // 128.67 gives 128.
    QCOMPARE(widths, (QList<int>{0, 64, 128, 193}));
    // These are the texts shown once the pass is over, for success and for failure.
    QCOMPARE(HistoryWriter::finishedText(true), QStringLiteral("Done"));
    QCOMPARE(HistoryWriter::finishedText(false), QStringLiteral("Failed"));
}

void TstCheat::historyProgress_data()
{
    QTest::addColumn<qint64>("i");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // The text is i/n as a percentage cut to one decimal, and the width is i * 193 / n cut to a
    // whole number.
    QTest::newRow("start") << qint64(0) << qint64(7) << "0%" << 0;
    QTest::newRow("2 of 3") << qint64(2) << qint64(3) << "66.6%" << 128;
    // A whole percentage has no ".0": 1/4 shows 25%, and 193/4 = 48.25 gives width 48.
    QTest::newRow("whole") << qint64(1) << qint64(4) << "25%" << 48;
    QTest::newRow("end") << qint64(7) << qint64(7) << "100%" << 193;
    // 999999/1000000 is 99.9999%, which cuts to 99.9, and a width of 192.9998 cuts to 192, so the
    // full bar is never reached early.
    QTest::newRow("just below end") << qint64(999999) << qint64(1000000) << "99.9%" << 192;
    // n is over 32 bits. The result is 0 and 0, so the arithmetic takes the 64-bit counts without
    // overflowing.
    QTest::newRow("huge") << qint64(1) << qint64(3000000000) << "0%" << 0;
    // With nothing to write, the progress is complete rather than a division by zero.
    QTest::newRow("empty history") << qint64(0) << qint64(0) << "100%" << 193;
}

void TstCheat::historyProgress()
{
    QFETCH(qint64, i);
    QFETCH(qint64, n);
    // This is the same calculation that the writer reports through the progress callback.
    const auto p = HistoryWriter::progressAt(i, n);
    QTEST(p.text, "text");
    QTEST(p.barWidth, "width");
}

void TstCheat::historyRepaintsOnlyOnVisibleChange()
{
    // 100000 lines give far more lines than visible steps, so most lines must not trigger a
    // report.
    const QStringList lines = historyLines(100000);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<HistoryWriter::Progress> seen;
    QVERIFY(writeHistory(buffer, lines, [&](const HistoryWriter::Progress& p) { seen << p; }).ok);
    // Every tenth of a percent once, plus the bar steps that fall between them.
    QVERIFY2(seen.size() >= 1001 && seen.size() <= 1001 + 194, qPrintable(QString::number(seen.size())));
    QCOMPARE(seen.first().text, QStringLiteral("0%"));
    QCOMPARE(seen.last().text, QStringLiteral("100%"));
    QCOMPARE(seen.last().barWidth, 193);
    // No two reports in a row are equal.
    for (qsizetype k = 1; k < seen.size(); ++k)
        QVERIFY(seen[k].text != seen[k - 1].text || seen[k].barWidth != seen[k - 1].barWidth);
    // 100000 lines plus the closing empty line give 100001 CRLFs.
    QCOMPARE(buffer.data().count("\r\n"), 100001);
    QVERIFY(buffer.data().endsWith("\r\n\r\n"));

    // An empty history still writes its closing empty line, and shows the end.
    QBuffer empty;
    empty.open(QIODevice::WriteOnly);
    seen.clear();
    QVERIFY(writeHistory(empty, {}, [&](const HistoryWriter::Progress& p) { seen << p; }).ok);
    // An empty history is just the closing CRLF.
    QCOMPARE(empty.data(), QByteArray("\r\n"));
    // Its only report is the end, because 0 of 0 counts as 100%.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().text, QStringLiteral("100%"));
}

void TstCheat::historyInUtf8WhenALineDoesNotFit()
{
    const QString path = m_dir.filePath(QStringLiteral("utf8.out"));
    // Ł has no Windows-1252 byte, so this second line makes the whole file UTF-8.
    QVERIFY(saveHistory(path, {QStringLiteral("Ann × Bob = 7.3%"), QStringLiteral("Łucja × Bob = 5%")}).ok);
    // The UTF-8 file starts with a byte order mark, and the × in the first line also becomes two
    // bytes.
    QCOMPARE(readAll(path), QByteArray("\xEF\xBB\xBF"
                                       "Ann \xC3\x97 Bob = 7.3%\r\n\xC5\x81ucja \xC3\x97 Bob = 5%\r\n\r\n"));
}

void TstCheat::historyFailingPartWayKeepsExistingFile()
{
    // A folder of its own, so the listing below sees only this test's files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.out"));
    writeBytes(path, "the previous history\r\n");
    const QStringList lines = historyLines(100000); // about 3.5 MB
    QStringList texts;
    SaveResult saved;
    {
        // The limit holds while this object lives. 64 KiB is far below the history, so the write
        // must fail part way. The braces end the limit before the checks and the second save.
        const FileSizeLimit limit(64 * 1024);
        saved = saveHistory(path, lines, [&](const HistoryWriter::Progress& p) { texts << p.text; });
    }
    QVERIFY(!saved.ok);
    // The failure message names the target path.
    QVERIFY2(saved.message.contains(path), qPrintable(saved.message));
    // The existing file keeps its old content byte for byte.
    QCOMPARE(readAll(path), QByteArray("the previous history\r\n"));
    // No leftover file, hidden ones included, stays next to the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("history.out")});
    // The pass stopped at the failure instead of running on to 100%.
    QVERIFY(!texts.isEmpty());
    // Progress stopped before 100%.
    QVERIFY(texts.last() != QStringLiteral("100%"));

    // Without the limit the same history writes.
    QVERIFY(saveHistory(path, lines).ok);
    QVERIFY(readAll(path).startsWith("Name 0 \xD7 Other 0 = 0%\r\n"));
}

void TstCheat::historyFailingDeviceReportsFailure()
{
    FailingDevice device(100);
    const SaveResult saved = writeHistory(device, historyLines(10));
    QVERIFY(!saved.ok);
    // The device's error text is reported exactly as it stands.
    QCOMPARE(saved.message, QStringLiteral("No space left on device"));
}

void TstCheat::historyTargetThatCannotBeCreated()
{
    // The parent folders do not exist, and saving does not create them.
    const QString path = m_dir.filePath(QStringLiteral("missing/folder/history.out"));
    int calls = 0;
    const SaveResult saved =
        saveHistory(path, {QStringLiteral("Ann × Bob = 7.3%")}, [&](const HistoryWriter::Progress&) { ++calls; });
    QVERIFY(!saved.ok);
    QVERIFY2(saved.message.contains(path), qPrintable(saved.message));
    // Opening fails before any line is written, so progress is never reported.
    QCOMPARE(calls, 0);
    QVERIFY(!QFile::exists(path));
}

void TstCheat::dumpNineLineExample()
{
    // The table has set 1 names A and B and set 2 name X. record() takes indices starting at 1,
    // set 1 first.
    StatTable table({QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("X")});
    table.record(1, 1, 50);
    // The same pair twice. Layer 0 shows the count, 2. Layer 1 shows the running percentage, (50 +
    // 70) / 2 = 60.
    table.record(1, 1, 70);
    const QString path = m_dir.filePath(QStringLiteral("tandemix5.out"));
    QVERIFY(saveDump(path, table).ok);
    const QByteArray bytes = readAll(path);
    // The dump starts with an empty line. Each layer has a "Layer k" line, a header row with an
    // empty corner and the set 1 names, then one row per set 2 name. Every cell is followed by a
    // comma, unmatched pairs stay empty, and a final empty line closes it.
    QCOMPARE(bytes, QByteArray("\r\nLayer 0\r\n,A,B,\r\nX,2,,\r\n\r\nLayer 1\r\n,A,B,\r\nX,60,,\r\n\r\n"));
    // 9 CRLFs: the opening line, 3 lines per layer plus its closing empty line, and the final
    // line.
    QCOMPARE(bytes.count("\r\n"), 9);
}

void TstCheat::dumpWritesWhatTheTableHolds_data()
{
    QTest::addColumn<StatTable>("table");
    QTest::addColumn<QByteArray>("bytes");

    // A table with no names still writes both layers, each holding only the corner cell.
    QTest::newRow("no charsets yet") << StatTable() << QByteArray("\r\nLayer 0\r\n,\r\n\r\nLayer 1\r\n,\r\n\r\n");

    StatTable fresh({QStringLiteral("A")}, {QStringLiteral("X"), QStringLiteral("Y")});
    // Pairs never recorded stay empty even in layer 0, rather than showing 0.
    QTest::newRow("never matched") << fresh
                                   << QByteArray("\r\nLayer 0\r\n,A,\r\nX,,\r\nY,,\r\n\r\nLayer 1\r\n,A,\r\nX,,\r\nY,,"
                                                 "\r\n\r\n");

    StatTable both({QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("X"), QStringLiteral("Y")});
    // Set 1 index 2 against set 2 index 1 lands in row X, column B. Set 1 gives the columns and
    // set 2 the rows.
    both.record(2, 1, 12.5);
    both.record(1, 2, 0);
    both.record(1, 2, 7.3);
    // The running percentage halves toward each new value: 0, then (0 + 7.3) / 2 = 3.65, then
    // (3.65 + 60) / 2 = 31.825.
    both.record(1, 2, 60);
    QTest::newRow("orientation and running percent")
        << both
        << QByteArray(
               "\r\nLayer 0\r\n,A,B,\r\nX,,1,\r\nY,3,,\r\n\r\nLayer 1\r\n,A,B,\r\nX,,12.5,\r\nY,31.825,,\r\n\r\n");
}

void TstCheat::dumpWritesWhatTheTableHolds()
{
    QFETCH(StatTable, table);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeDump(buffer, table).ok);
    // QTEST compares against the row's bytes column.
    QTEST(buffer.data(), "bytes");
}

void TstCheat::dumpMatchesEveryCell()
{
    // A table with empty lines, full lines, first and last columns matched: the dump holds
    // exactly cellText() of every cell in order.
    QStringList names1, names2;
    for (int k = 0; k < 23; ++k)
        names1 << QStringLiteral("Row %1").arg(k);
    for (int k = 0; k < 17; ++k)
        names2 << QStringLiteral("Col %1").arg(k);
    StatTable table(names1, names2);
    // Set 2 index 5 is matched against every set 1 name, giving one full row.
    for (int i = 1; i <= 23; ++i)
        table.record(i, 5, i * 1.5);
    // Scattered pairs, many of them hit more than once, so counts above 1 and running percentages
    // appear.
    for (int k = 0; k < 300; ++k)
        table.record((k * 7) % 23 + 1, (k * k) % 17 + 1, (k % 1000) / 10.0);
    // The first and last cells of the table are matched.
    table.record(1, 1, 12.3);
    table.record(23, 17, 99.9);

    QByteArray expected;
    for (int layer = 0; layer <= 1; ++layer) {
        expected += "\r\nLayer " + QByteArray::number(layer) + "\r\n";
        // Index 0 on either side is the header: the corner and the names.
        for (qsizetype j = 0; j <= table.set2Count(); ++j) {
            for (qsizetype i = 0; i <= table.set1Count(); ++i)
                expected += table.cellText(i, j, StatTable::Layer(layer)).toLatin1() + ',';
            expected += "\r\n";
        }
    }
    // The final closing empty line.
    expected += "\r\n";

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeDump(buffer, table).ok);
    QCOMPARE(buffer.data(), expected);
}

void TstCheat::dumpEncoding_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("fits Windows-1252")
        << QStringLiteral("Zoë") << QStringLiteral("X")
        << QByteArray("\r\nLayer 0\r\n,Zo\xEB,\r\nX,,\r\n\r\nLayer 1\r\n,Zo\xEB,\r\nX,,\r\n\r\n");
    // One name outside Windows-1252 on either side makes the whole dump UTF-8, so even Zoë becomes
    // C3 AB, and a byte order mark comes first.
    QTest::newRow("charset 1 needs UTF-8")
        << QStringLiteral("Ωmega") << QStringLiteral("Zoë")
        << QByteArray("\xEF\xBB\xBF\r\nLayer 0\r\n,\xCE\xA9mega,\r\nZo\xC3\xAB,,\r\n\r\nLayer "
                      "1\r\n,\xCE\xA9mega,\r\nZo\xC3\xAB,,"
                      "\r\n\r\n");
    QTest::newRow("charset 2 needs UTF-8")
        << QStringLiteral("A") << QStringLiteral("Ωmega")
        << QByteArray(
               "\xEF\xBB\xBF\r\nLayer 0\r\n,A,\r\n\xCE\xA9mega,,\r\n\r\nLayer 1\r\n,A,\r\n\xCE\xA9mega,,\r\n\r\n");
}

void TstCheat::dumpEncoding()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // One name on each side and no matches, so only the names decide the encoding.
    QVERIFY(writeDump(buffer, StatTable({name1}, {name2})).ok);
    QTEST(buffer.data(), "bytes");
}

void TstCheat::dumpFailures()
{
    StatTable table({QStringLiteral("A")}, {QStringLiteral("X")});
    table.record(1, 1, 5);

    // The parent folder is missing, so the dump cannot be opened.
    const QString missing = m_dir.filePath(QStringLiteral("nowhere/tandemix5.out"));
    SaveResult saved = saveDump(missing, table);
    QVERIFY(!saved.ok);
    QVERIFY2(saved.message.contains(missing), qPrintable(saved.message));
    // The failed save creates nothing.
    QVERIFY(!QFile::exists(missing));

    FailingDevice device(10);
    saved = writeDump(device, table);
    QVERIFY(!saved.ok);
    // Dumps pass the device error through unchanged, as histories do.
    QCOMPARE(saved.message, QStringLiteral("No space left on device"));

    // A big table cut off by the file-size limit leaves the old dump in place.
    QStringList names;
    // 300 by 300 names with no matches still give 301 rows of 301 commas per layer, over 180,000
    // bytes in all, far past the 32 KiB limit.
    for (int k = 0; k < 300; ++k)
        names << QStringLiteral("Name %1").arg(k);
    const StatTable big(names, names);
    // A folder of its own, so the listing below sees only this dump.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandemix5.out"));
    writeBytes(path, "old dump\r\n");
    {
        // The limit holds only inside this block.
        const FileSizeLimit limit(32 * 1024);
        saved = saveDump(path, big);
    }
    QVERIFY(!saved.ok);
    // The old dump survives the cut-off write untouched.
    QCOMPARE(readAll(path), QByteArray("old dump\r\n"));
    // No partial or hidden file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tandemix5.out")});
}

QObject* makeTstCheat()
{
    // Returns a new test object that the caller owns and must delete.
    return new TstCheat;
}

#include "CheatTests.moc"
