// The real program as a keyboard and screen-reader user meets it: started as its own
// process in a desktop session (run-session.sh), driven only by real key presses through the
// X server, and read only through the accessibility bus, as Orca reads it. One program runs
// for the whole test, and the cases follow each other as one user's session does.
#include "AtspiRig.h"
#include "FakeKeyboard.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

namespace
{

const QString kMainTitle = QStringLiteral("Tandemix5.2 - The Next Iteration");
const QString kSelectorTitle = QStringLiteral("Tandemix Character Selector V2.1 ");
const QString kReady = QStringLiteral("Ready to go!  Press 'GENERATE' now!");

// A draw that every run repeats: seed 42 on this databank with every set on both sides makes
// these matches first (the same list the replay test checks, tests/fixtures/match/seed42.txt).
const QString kDatabank = QStringLiteral(TANDEMIX_FIXTURES "/match/danish.db");
const char* const kSeed = "42";

// How many key presses a walk to one control may take before it counts as lost.
constexpr int kMaxTabs = 20;

bool isPushButton(const Accessible& a, const QString& name)
{
    return a.role() == QLatin1String("push button") && a.name() == name;
}

// "Zed × Erik = 87.8%", as the history lists a match, to what is said for it.
QString spokenFromHistoryLine(const QString& line)
{
    static const QRegularExpression form(QStringLiteral("^(.*) \u00d7 (.*) = ([0-9.]+)%$"));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch())
        return {};
    QString percent = m.captured(3);
    if (!percent.contains(u'.'))
        percent += QStringLiteral(".0");
    return m.captured(1) + QStringLiteral(" and ") + m.captured(2) + QStringLiteral(": ") + percent +
           QStringLiteral(" percent.");
}

// A terminal for Orca's debug output. Orca writes it through Python, which flushes a file
// or a pipe only in blocks of several kilobytes, so what was just said could sit unwritten
// for as long as the test waits; to a terminal it writes line by line. A thread keeps the
// terminal drained, so Orca never waits on it.
class OrcaLog
{
public:
    OrcaLog()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        m_path = QString::fromLocal8Bit(ptsname(m_master));
        m_reader = std::thread([this] { drain(); });
    }
    ~OrcaLog()
    {
        m_stop = true;
        if (m_reader.joinable())
            m_reader.join();
        if (m_master >= 0)
            close(m_master);
    }
    OrcaLog(const OrcaLog&) = delete;
    OrcaLog& operator=(const OrcaLog&) = delete;

    // The terminal Orca writes to, or an empty path when none could be made.
    QString path() const { return m_path; }
    // What Orca said so far, one "SPEECH OUTPUT: '...'" line each.
    QStringList spoken() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_spoken;
    }

private:
    void drain()
    {
        QByteArray pending;
        char buffer[4096];
        while (!m_stop) {
            pollfd p{m_master, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN)) {
                // Nothing yet, or no writer has the terminal open (POLLHUP): look again.
                if (p.revents & POLLHUP)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            const ssize_t n = read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            pending.append(buffer, n);
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                const qsizetype at = line.indexOf("SPEECH OUTPUT: '");
                if (at >= 0) {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    m_spoken << QString::fromUtf8(line.mid(at)).trimmed();
                }
            }
        }
    }

    int m_master = -1;
    QString m_path;
    std::thread m_reader;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QStringList m_spoken;
};

} // namespace

// A failed check says where the keyboard was and what the program last told the bus, in
// full (a test message is cut at a few hundred characters).
#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            qWarning().noquote() << state();                                                                           \
            QFAIL(#condition);                                                                                         \
        }                                                                                                              \
    } while (false)

class TstSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void keyboardWalk();
    void mainWindowControls_data();
    void mainWindowControls();
    void selectorListsFromKeys();
    void enterPressesButtons_data();
    void enterPressesButtons();
    void batchCountByArrowKeys();
    void cheatConsoleFromKeys_data();
    void cheatConsoleFromKeys();
    void orcaSpeaksTheMatch();

private:
    bool press(const char* key, int modifiers = FakeKeyboard::NoModifier);
    Accessible window(const QString& name) const;
    Accessible mainWindow() const { return window(kMainTitle); }
    // Presses key until the focus is on role/name; the names passed on the way go to trail.
    bool moveFocusTo(const char* key, int modifiers, const QString& role, const QString& name,
                     QStringList* trail = nullptr);
    bool tabTo(const QString& role, const QString& name) { return moveFocusTo("Tab", 0, role, name); }
    bool backTabTo(const QString& role, const QString& name)
    {
        return moveFocusTo("Tab", FakeKeyboard::Shift, role, name);
    }
    // The notification that says text became showing since the events were last cleared.
    bool announced(const QString& text)
    {
        return !announcement([&](const QString& s) { return s == text; }).isNull();
    }
    // The text of the first notification since the events were last cleared that showed
    // with a text that matches, or a null string.
    QString announcement(const std::function<bool(const QString&)>& match);
    // The status display: the label that takes the keys and has a grey twin.
    Accessible statusDisplay() const;
    // The label that shows text in the main window.
    bool mainWindowShows(const QString& text);
    // The newest line of the history, as the list tells it.
    QString lastHistoryLine() const;
    QString state() const;

    std::unique_ptr<AtspiRig> m_rig;
    std::unique_ptr<FakeKeyboard> m_keys;
    QProcess m_program;
    Accessible m_app;
};

bool TstSystem::press(const char* key, int modifiers)
{
    const bool ok = m_keys->press(key, modifiers);
    m_rig->pump();
    return ok;
}

Accessible TstSystem::window(const QString& name) const
{
    for (const Accessible& w : m_app.children()) {
        if (w.name() == name)
            return w;
    }
    return {};
}

bool TstSystem::moveFocusTo(const char* key, int modifiers, const QString& role, const QString& name,
                            QStringList* trail)
{
    const auto arrived = [&](const Accessible& a) { return a.role() == role && a.name() == name; };
    QList<Accessible> passed{m_rig->focused()};
    for (int i = 0; i < kMaxTabs && !arrived(passed.constLast()); ++i) {
        const Accessible before = passed.constLast();
        if (!press(key, modifiers))
            return false;
        // The focus moves, or the key was not taken: either way the next look tells.
        m_rig->waitUntil([&] { return !(m_rig->focused() == before); }, 2000);
        const Accessible now = m_rig->focused();
        if (trail)
            *trail << now.name();
        // Round the whole window (or stuck on one control) without finding it: not there.
        if (!arrived(now) && passed.contains(now))
            return false;
        passed << now;
    }
    return arrived(passed.constLast());
}

QString TstSystem::announcement(const std::function<bool(const QString&)>& match)
{
    const BusEvent found = m_rig->waitForEvent([&](const BusEvent& e) {
        return e.type == QLatin1String("object:state-changed:showing") && e.detail1 == 1 &&
               e.sourceRole == QLatin1String("notification") && match(e.sourceName);
    });
    return found.type.isEmpty() ? QString() : found.sourceName;
}

Accessible TstSystem::statusDisplay() const
{
    // The two labels that take the keys are the percentage and the status display.
    return mainWindow().find([&](const Accessible& a) {
        return a.role() == QLatin1String("label") && a.has(Accessible::State::Focusable) &&
               !a.name().endsWith(QLatin1String(" percent"));
    });
}

bool TstSystem::mainWindowShows(const QString& text)
{
    return m_rig->waitUntil([&] {
        return !mainWindow()
                    .find([&](const Accessible& a) { return a.role() == QLatin1String("label") && a.name() == text; })
                    .isNull();
    });
}

QString TstSystem::lastHistoryLine() const
{
    const Accessible history = mainWindow().findNamed(QStringLiteral("table"), QStringLiteral("History"));
    QString last;
    for (const Accessible& c : history.children()) {
        if (c.role() == QLatin1String("table cell"))
            last = c.name();
    }
    return last;
}

QString TstSystem::state() const
{
    return QStringLiteral("focus: %1\nactive window: %2\nevents since the last step:\n%3")
        .arg(m_rig->focused().describe(), m_rig->activeWindow().dump(), m_rig->eventLog().right(6000));
}

void TstSystem::initTestCase()
{
    m_rig = std::make_unique<AtspiRig>();
    QVERIFY2(m_rig->isReady(), qPrintable(m_rig->error()));
    m_keys = std::make_unique<FakeKeyboard>();
    QVERIFY2(m_keys->isOpen(), qPrintable(m_keys->error()));
    // Focus and active windows are the window manager's: wait until it has taken the screen.
    QVERIFY2(m_rig->waitUntil([&] { return m_keys->windowManagerRunning(); }), "no window manager");

    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(QStringLiteral(TANDEMIX_EXE), {QStringLiteral("--seed"), QLatin1String(kSeed)});
    QVERIFY2(m_program.waitForStarted(), qPrintable(m_program.errorString()));
    m_app = m_rig->waitForApplication(m_program.processId(), QStringLiteral("tandemix"));
    QVERIFY2(!m_app.isNull(), "the program never joined the accessibility bus");
}

void TstSystem::init()
{
    QVERIFY2(m_program.state() == QProcess::Running, "the program has ended");
    m_rig->clearEvents();
}

void TstSystem::cleanupTestCase()
{
    m_app = {};
    if (m_program.state() != QProcess::NotRunning) {
        m_program.terminate();
        if (!m_program.waitForFinished(10000))
            m_program.kill();
        m_program.waitForFinished();
    }
    m_rig.reset();
}

void TstSystem::keyboardWalk()
{
    // The splash is the one window, and has the keyboard: any key goes straight in.
    QVERIFY2(m_rig->waitUntil([&] { return !m_rig->activeWindow().isNull(); }), "the splash never became active");
    QVERIFY(m_rig->activeWindow().name() != kMainTitle);
    press("space");
    CHECK(m_rig->waitForActiveWindow(kMainTitle));
    CHECK(!m_rig
               ->waitForEvent([](const BusEvent& e) {
                   return e.type == QLatin1String("window:activate") && e.sourceName == kMainTitle;
               })
               .type.isEmpty());
    CHECK(m_rig->waitForFocus(QStringLiteral("push button"), QStringLiteral("Select Charsets")));
    QVERIFY(mainWindowShows(QStringLiteral("Welcome to Tandemix 5.   All systems go!")));

    // Space on Select Charsets: the selector opens with its first set list under the keys,
    // and the new status is said though the focus has moved on.
    press("space");
    CHECK(m_rig->waitForActiveWindow(kSelectorTitle));
    CHECK(m_rig->waitForFocus(QStringLiteral("list"), QStringLiteral("Charset 1 sets")));
    CHECK(announced(QStringLiteral("Select Charsets...")));

    // Load CharDB...: the open dialog takes the typed path.
    CHECK(tabTo(QStringLiteral("push button"), QStringLiteral("Load CharDB...")));
    press("space");
    CHECK(m_rig->waitForActiveWindow(QStringLiteral("Open Character Databank")));
    CHECK(m_rig->waitUntil([&] { return m_rig->focused().role() == QLatin1String("text"); }));
    QVERIFY(m_keys->type(kDatabank));
    CHECK(m_rig->waitUntil([&] { return m_rig->focused().text() == kDatabank; }));
    m_rig->clearEvents();
    press("Return");
    // The selector has the keyboard back, on the button that opened the dialog, and says so.
    CHECK(m_rig->waitForActiveWindow(kSelectorTitle));
    CHECK(m_rig->waitForFocus(QStringLiteral("push button"), QStringLiteral("Load CharDB...")));
    CHECK(!m_rig
               ->waitForEvent([](const BusEvent& e) {
                   return e.type == QLatin1String("object:state-changed:focused") && e.detail1 == 1 &&
                          e.sourceName == QLatin1String("Load CharDB...");
               })
               .type.isEmpty());
    const Accessible sets1 = window(kSelectorTitle).findNamed(QStringLiteral("list"), QStringLiteral("Charset 1 sets"));
    QVERIFY2(m_rig->waitUntil([&] { return sets1.childCount() == 2; }), qPrintable(sets1.dump()));

    // Every set on both sides: Select ALL of charset 2 (after its set list), then back to
    // charset 1's.
    CHECK(tabTo(QStringLiteral("list"), QStringLiteral("Charset 2 sets")));
    CHECK(tabTo(QStringLiteral("push button"), QStringLiteral("Charset 2 Select ALL")));
    press("space");
    CHECK(backTabTo(QStringLiteral("list"), QStringLiteral("Charset 1 characters")));
    CHECK(backTabTo(QStringLiteral("push button"), QStringLiteral("Charset 1 Select ALL")));
    press("space");
    const Accessible selector = window(kSelectorTitle);
    QVERIFY2(m_rig->waitUntil([&] {
        int counted = 0;
        for (const Accessible& c : selector.children())
            counted += c.name() == QLatin1String("Charset 1 Total Characters: 7") ||
                       c.name() == QLatin1String("Charset 2 Total Characters: 7");
        return counted == 2;
    }),
             qPrintable(selector.dump()));

    // OK!: the main window takes the charsets, and the status is said.
    CHECK(tabTo(QStringLiteral("push button"), QStringLiteral("OK!")));
    m_rig->clearEvents();
    press("Return");
    CHECK(m_rig->waitForActiveWindow(kMainTitle));
    CHECK(announced(kReady));
    QVERIFY(mainWindowShows(kReady));
    QVERIFY(mainWindowShows(QStringLiteral("Number of Set 1 characters: 7")));
    const Accessible focusBefore = m_rig->focused();
    CHECK(!focusBefore.isNull());

    // F5 generates wherever the focus is, and the match is said without moving it: both
    // names, the percentage, then the status message.
    m_rig->clearEvents();
    press("F5");
    QVERIFY(mainWindowShows(QStringLiteral("Zed")));
    QVERIFY(mainWindowShows(QStringLiteral("Erik")));
    const QString first = QStringLiteral("Zed and Erik: 87.8 percent. ");
    const QString said = announcement([&](const QString& s) { return s.startsWith(first); });
    CHECK(!said.isNull());
    // The status message follows, as the status display shows it.
    QCOMPARE(said.mid(first.size()), statusDisplay().name());
    QVERIFY(m_rig->focused() == focusBefore);

    // Both names and the percentage are reached by Tab, read-only, in the order said.
    QStringList trail;
    QVERIFY2(moveFocusTo("Tab", 0, QStringLiteral("label"), QStringLiteral("87.8 percent"), &trail),
             qPrintable(trail.join(u'|') + state()));
    const int erik = trail.indexOf(QStringLiteral("No picture of Erik"));
    QVERIFY2(erik > 0 && trail.at(erik - 1) == QLatin1String("No picture of Zed") &&
                 trail.last() == QStringLiteral("87.8 percent"),
             qPrintable(trail.join(u'|')));
    CHECK(m_rig->focused().states().contains(QStringLiteral("read-only")));

    // Space on Generate!! makes the next match, said as the first was.
    CHECK(backTabTo(QStringLiteral("push button"), QStringLiteral("Generate!!")));
    m_rig->clearEvents();
    press("space");
    CHECK(!announcement([](const QString& s) {
               return s.startsWith(QLatin1String("Bo and Zed: 64.3 percent. "));
           }).isNull());
    QVERIFY(isPushButton(m_rig->focused(), QStringLiteral("Generate!!")));
    QVERIFY2(m_rig->waitUntil([&] { return lastHistoryLine() == QStringLiteral("Bo \u00d7 Zed = 64.3%"); }),
             qPrintable(lastHistoryLine()));
}

void TstSystem::mainWindowControls_data()
{
    // What a screen reader finds in the main window after the walk (Bo and Zed at 64.3):
    // every control that takes the keys by its words and role, and the texts beside them.
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focusable");
    const QString button = QStringLiteral("push button");
    for (const char* words : {"Select Charsets", "Char. Databank", "Batch Generate!", "Session Statistics", "About...",
                              "Generate!!", "Clear History"})
        QTest::newRow(words) << button << QString::fromLatin1(words) << true;
    QTest::newRow("history file") << "check box"
                                  << "Write history to file..." << true;
    // The fixture has no pictures: the stand-in shows, and is called so.
    QTest::newRow("portrait 1") << "image"
                                << "No picture of Bo" << true;
    QTest::newRow("portrait 2") << "image"
                                << "No picture of Zed" << true;
    QTest::newRow("percentage") << "label"
                                << "64.3 percent" << true;
    QTest::newRow("history") << "table"
                             << "History" << true;
    QTest::newRow("name 1") << "label"
                            << "Bo" << false;
    QTest::newRow("name 2") << "label"
                            << "Zed" << false;
    QTest::newRow("history heading") << "label"
                                     << "History!! -- Item Count: 2" << false;
    QTest::newRow("status heading") << "label"
                                    << "Status" << false;
}

void TstSystem::mainWindowControls()
{
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(bool, focusable);
    const Accessible main = mainWindow();
    CHECK(!main.isNull());
    // The shadow labels repeat a text; the one that takes the keys is the one that counts.
    const Accessible found = main.find([&](const Accessible& a) {
        return a.role() == role && a.name() == name && a.has(Accessible::State::Focusable) == focusable;
    });
    QVERIFY2(!found.isNull(), qPrintable(main.dump()));
    QVERIFY(found.has(Accessible::State::Showing));
}

void TstSystem::selectorListsFromKeys()
{
    // Tab into a set list and Space picks the set under the keyboard, as a click does; the
    // arrows move on to the next. Enter on a name opens its bio.
    CHECK(tabTo(QStringLiteral("push button"), QStringLiteral("Select Charsets")));
    press("space");
    CHECK(m_rig->waitForActiveWindow(kSelectorTitle));
    // The selector opens where the keyboard left it.
    CHECK(m_rig->waitForFocus(QStringLiteral("push button"), QStringLiteral("OK!")));
    CHECK(tabTo(QStringLiteral("list"), QStringLiteral("Charset 1 sets")));
    CHECK(tabTo(QStringLiteral("push button"), QStringLiteral("Charset 1 Select None")));
    press("space");
    const Accessible selector = window(kSelectorTitle);
    const auto count1 = [&] {
        return selector
            .find([](const Accessible& a) { return a.name().startsWith(QLatin1String("Charset 1 Total Characters")); })
            .name();
    };
    QVERIFY2(m_rig->waitUntil([&] { return count1() == QLatin1String("Charset 1 Total Characters: 0"); }),
             qPrintable(count1()));
    CHECK(backTabTo(QStringLiteral("list"), QStringLiteral("Charset 1 sets")));
    press("space");
    // Vikings, the first set, holds four characters; Crowns three more.
    QVERIFY2(m_rig->waitUntil([&] { return count1() == QLatin1String("Charset 1 Total Characters: 4"); }),
             qPrintable(count1()));
    press("Down");
    press("space");
    QVERIFY2(m_rig->waitUntil([&] { return count1() == QLatin1String("Charset 1 Total Characters: 7"); }),
             qPrintable(count1()));
    // Enter on a name reached by Tab opens that character's bio; Escape closes it again.
    CHECK(tabTo(QStringLiteral("list"), QStringLiteral("Charset 1 characters")));
    press("Return");
    const bool bio =
        m_rig->waitUntil([&] { return m_rig->activeWindow().name().startsWith(QLatin1String("All about ")); }, 3000);
    if (bio) {
        press("Escape");
        CHECK(m_rig->waitForActiveWindow(kSelectorTitle));
        CHECK(m_rig->waitForFocus(QStringLiteral("list"), QStringLiteral("Charset 1 characters")));
    }
    // Every set again, handed over as the walk left them.
    CHECK(tabTo(QStringLiteral("push button"), QStringLiteral("OK!")));
    press("space");
    CHECK(m_rig->waitForActiveWindow(kMainTitle));
    CHECK(announced(kReady));
    QVERIFY(bio);
}

void TstSystem::enterPressesButtons_data()
{
    QTest::addColumn<QString>("opener"); // a main-window button that opens the window, or none
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("outcome"); // a window that opens, or a text that shows
    QTest::addColumn<QString>("knownFault");

    QTest::newRow("About... in the main window") << QString() << kMainTitle << "About..."
                                                 << "window:About tX5" << QString();
    QTest::newRow("GO!! in the batch window") << "Batch Generate!"
                                              << "Batch Generation"
                                              << "GO!!"
                                              << "text:History!! -- Item Count: 3" << QString();
}

void TstSystem::enterPressesButtons()
{
    QFETCH(QString, opener);
    QFETCH(QString, windowName);
    QFETCH(QString, button);
    QFETCH(QString, outcome);
    QFETCH(QString, knownFault);

    CHECK(m_rig->waitForActiveWindow(kMainTitle));
    if (!opener.isEmpty()) {
        CHECK(tabTo(QStringLiteral("push button"), opener));
        press("space");
        CHECK(m_rig->waitForActiveWindow(windowName));
    }
    CHECK(tabTo(QStringLiteral("push button"), button));
    press("Return");
    bool happened = false;
    if (outcome.startsWith(QLatin1String("window:"))) {
        const QString name = outcome.mid(7);
        happened = m_rig->waitForActiveWindow(name, 3000);
        if (happened) {
            // Escape closes it, and the keyboard is back where it was.
            press("Escape");
            CHECK(m_rig->waitForActiveWindow(windowName));
            CHECK(m_rig->waitForFocus(QStringLiteral("push button"), button));
        }
    } else {
        happened = m_rig->waitUntil(
            [&] { return !mainWindow().findNamed(QStringLiteral("label"), outcome.mid(5)).isNull(); }, 3000);
    }
    if (!happened && !knownFault.isEmpty()) {
        // Let the window do its part by Space, so the session goes on as a user's would.
        press("space");
        CHECK(m_rig->waitForActiveWindow(kMainTitle));
    }
    CHECK(m_rig->waitForActiveWindow(kMainTitle));
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", qPrintable(knownFault), Continue);
    QVERIFY(happened);
}

void TstSystem::batchCountByArrowKeys()
{
    // The number of matches is set from the keyboard: Tab reaches the bar, and each arrow
    // key moves it one step while the keyboard stays on it.
    CHECK(tabTo(QStringLiteral("push button"), QStringLiteral("Batch Generate!")));
    press("space");
    CHECK(m_rig->waitForActiveWindow(QStringLiteral("Batch Generation")));
    const QString bar = QStringLiteral("Number of matches to generate");
    const bool reached = tabTo(QStringLiteral("scroll bar"), bar);
    bool stepped = false;
    if (reached) {
        const Accessible scroll = m_rig->focused();
        const double start = scroll.value();
        for (int step = 1; step <= 2; ++step) {
            press("Right");
            stepped = m_rig->waitUntil([&] { return scroll.value() == start + step; }, 3000) &&
                      m_rig->waitUntil([&] { return m_rig->focused().name() == bar; }, 1000);
            if (!stepped)
                break;
        }
        const Accessible batch = window(QStringLiteral("Batch Generation"));
        const QString caption = QStringLiteral("Number of matches to generate: ") + QString::number(start + 2);
        stepped =
            stepped && m_rig->waitUntil([&] { return !batch.findNamed(QStringLiteral("label"), caption).isNull(); });
    }
    // Escape closes the window without a run.
    press("Escape");
    CHECK(m_rig->waitForActiveWindow(kMainTitle));
    QVERIFY(reached && stepped);
}

void TstSystem::cheatConsoleFromKeys_data()
{
    QTest::addColumn<QString>("submitKey");
    QTest::addColumn<QString>("knownFault");
    QTest::newRow("Enter") << "Return" << QString();
}

void TstSystem::cheatConsoleFromKeys()
{
    QFETCH(QString, submitKey);
    QFETCH(QString, knownFault);
    // Enter on the status display opens the console, the typed passcode goes in, and the
    // submit button takes it; every message is said.
    CHECK(m_rig->waitForActiveWindow(kMainTitle));
    const Accessible status = statusDisplay();
    QVERIFY2(!status.isNull(), qPrintable(mainWindow().dump()));
    CHECK(tabTo(QStringLiteral("label"), status.name()));
    press("Return");
    CHECK(announced(QStringLiteral("Preparing to enter Cheat mode.  Enter Cheat Passcode \n>>")));
    QVERIFY(m_keys->type(QStringLiteral("quietLotus")));
    // The passcode is echoed as stars, one for each key.
    CHECK(mainWindowShows(QStringLiteral("Preparing to enter Cheat mode.  Enter Cheat Passcode \n>>**********")));
    CHECK(tabTo(QStringLiteral("push button"), QStringLiteral("Enable Cheatcode!")));
    m_rig->clearEvents();
    press(submitKey.toLatin1().constData());
    const auto granting = [](const QString& s) { return s.contains(QLatin1String("ACCESS GRANTED.")); };
    const bool granted = !announcement(granting).isNull();
    if (granted) {
        // Leave cheat mode the same way.
        CHECK(backTabTo(QStringLiteral("label"), statusDisplay().name()));
        press("Return");
        QVERIFY(m_keys->type(QStringLiteral("StopTrick")));
        QVERIFY(tabTo(QStringLiteral("push button"), QStringLiteral("Enable Cheatcode!")));
        m_rig->clearEvents();
        press("Return");
        CHECK(!announcement([](const QString& s) { return s.startsWith(QLatin1String("   STOPTRICK!")); }).isNull());
    }
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", qPrintable(knownFault), Continue);
    QVERIFY(granted);
}

void TstSystem::orcaSpeaksTheMatch()
{
    // Orca itself, as installed: started in this session, it says the match's names and
    // percentage when F5 is pressed, without the focus moving.
    const QString orca = QStandardPaths::findExecutable(QStringLiteral("orca"));
    QVERIFY2(!orca.isEmpty(), "orca is not installed (scripts/setup.sh installs it)");
    OrcaLog log;
    QVERIFY2(!log.path().isEmpty(), "no terminal for Orca's output");
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.setStandardOutputFile(QProcess::nullDevice());
    reader.start(orca, {QStringLiteral("--debug-file=") + log.path()});
    QVERIFY2(reader.waitForStarted(), qPrintable(reader.errorString()));
    const auto said = [&](const QString& text) {
        const QStringList lines = log.spoken();
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.contains(text); });
    };
    const bool ready = m_rig->waitUntil([&] { return said(QStringLiteral("Screen reader on.")); }, 30000);
    CHECK(m_rig->waitForActiveWindow(kMainTitle));
    // Orca learns where the user is from the focus: one Tab, and it says the control.
    const qsizetype before = log.spoken().size();
    press("Tab");
    const bool followed = m_rig->waitUntil([&] { return log.spoken().size() > before; });

    const qsizetype heard = log.spoken().size();
    const QString lineBefore = lastHistoryLine();
    press("F5");
    QString expected;
    m_rig->waitUntil([&] {
        const QString line = lastHistoryLine();
        if (line != lineBefore)
            expected = spokenFromHistoryLine(line);
        return !expected.isEmpty();
    });
    const bool spoke = !expected.isEmpty() && m_rig->waitUntil([&] { return said(expected); }, 20000);
    const QStringList speech = log.spoken().mid(heard);
    reader.terminate();
    if (!reader.waitForFinished(10000))
        reader.kill();

    QVERIFY2(ready, "Orca did not start");
    QVERIFY2(followed, "Orca did not follow the focus");
    QVERIFY2(!expected.isEmpty(), "no match in the history after F5");
    QVERIFY2(spoke, qPrintable(QStringLiteral("expected \"") + expected + QStringLiteral("\"; Orca said:\n") +
                               speech.join(u'\n')));
    for (const QString& line : speech)
        qInfo().noquote() << line;
}

QTEST_GUILESS_MAIN(TstSystem)
#include "tst_system.moc"
