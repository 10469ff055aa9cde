// Replaying a draw: the seeded random source, `--seed N` read from the command line (and
// the real program refusing a bad one), the seed in the about window, and two sessions
// with the same seed and the same actions, a batch among them, writing the same history
// file byte for byte, in whichever locale they run.
#include "ScriptedPrompter.h"
#include "app/CommandLine.h"
#include "app/FrmAbout.h"
#include "app/FrmTX5.h"
#include "batch/FrmBatch.h"
#include "databank/frmSelektor.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace
{

// Calls `act` with the modal window of type T once the owner has opened it.
template <typename T> void whenOpen(QWidget& owner, std::function<void(T&)> act)
{
    QTimer::singleShot(10, &owner, [&owner, act] {
        T* w = owner.findChild<T*>();
        if (w && w->isVisible())
            act(*w);
        else
            whenOpen<T>(owner, act);
    });
}

template <typename T = QWidget> T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

struct Replay {
    QByteArray history;
    QString aboutSeed;
    bool seedSelectable = false;
    QStringList shown1; // LstChars1 as the selector shows it
};

// One session as a user runs it: load a databank, Select ALL on both sides, OK; five
// matches, a batch of 40, three more; the about window; the history written out.
Replay runSession(RandomSource& random, const QString& historyPath,
                  const QString& databank = QStringLiteral(TANDEMIX_SAMPLES "/classics.db"))
{
    ScriptedPrompter prompter;
    PictureStore pictures;
    QTemporaryDir images;
    pictures.setImageFolders({images.path()});
    FrmTX5 main(Services{&prompter, &random, &pictures});
    main.show();

    QTest::mouseClick(child(main, "CmdSelectChars"), Qt::LeftButton);
    frmSelektor* selector = main.selector();
    prompter.answer(databank);
    selector->CmdLoadDb_Click();
    selector->CmdAll_Click(0);
    selector->CmdAll_Click(1);
    Replay r;
    const QAbstractItemModel* names = child<QListView>(*selector, "LstChars1")->model();
    for (int row = 0; row < names->rowCount(); ++row)
        r.shown1 << names->index(row, 0).data().toString();
    selector->CmdClose_Click();

    auto* generate = child<QPushButton>(main, "Generate");
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(generate, Qt::LeftButton);
    whenOpen<FrmBatch>(main, [](FrmBatch& batch) {
        child<QScrollBar>(batch, "HScrNum")->setValue(40);
        QTest::mouseClick(child(batch, "CmdGenerate"), Qt::LeftButton);
    });
    QTest::mouseClick(child(main, "CmdBatch"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(generate, Qt::LeftButton);

    whenOpen<FrmAbout>(main, [&r](FrmAbout& about) {
        auto* seed = child<QLabel>(about, "LblSeed");
        r.aboutSeed = seed->text();
        r.seedSelectable = seed->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
        about.reject();
    });
    QTest::mouseClick(child(main, "CmdAbout"), Qt::LeftButton);

    prompter.answer(historyPath);
    QTest::mouseClick(child(main, "ChkWrite"), Qt::LeftButton);
    QFile f(historyPath);
    if (f.open(QIODevice::ReadOnly))
        r.history = f.readAll();
    return r;
}

} // namespace

class TstReplay : public QObject
{
    Q_OBJECT

private slots:
    void seededSourceIsTheStandardEngine();
    void unseededSourceDrawsItsSeedFromTheSystem();
    void seedOption_data();
    void seedOption();
    void programTakesOrRefusesASeed_data();
    void programTakesOrRefusesASeed();
    void sameSeedSameHistoryFile();
    void sameSeedSameMatchesInEveryLocale();
};

void TstReplay::seededSourceIsTheStandardEngine()
{
    // The C++ standard fixes the 10,000th number of mt19937_64 seeded with 5489: a build
    // whose engine or conversion drifts would no longer replay old seeds.
    SeededRandomSource random(5489);
    double last = 0;
    for (int i = 0; i < 10000; ++i) {
        last = random.next();
        QVERIFY(last >= 0 && last < 1);
    }
    QCOMPARE(last, double(9981545732273789042ULL >> 11) * 0x1.0p-53);

    // The main window's load step starts the given seed's sequence again.
    SeededRandomSource given(42);
    const double first[2] = {given.next(), given.next()};
    given.seedSession();
    QCOMPARE(given.seed(), std::optional<quint64>(42));
    QCOMPARE(given.next(), first[0]);
    QCOMPARE(given.next(), first[1]);
}

void TstReplay::unseededSourceDrawsItsSeedFromTheSystem()
{
    SeededRandomSource a, b;
    QVERIFY(!a.seed());
    a.seedSession();
    b.seedSession();
    QVERIFY(a.seed() && b.seed());
    QVERIFY(*a.seed() != *b.seed());
    // The seed shown is the one drawn from: it replays the session.
    SeededRandomSource again(*a.seed());
    for (int i = 0; i < 100; ++i)
        QCOMPARE(again.next(), a.next());
}

void TstReplay::seedOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("seed"); // -1: none
    QTest::newRow("none") << QStringList{QStringLiteral("tandemix")} << true << qint64(-1);
    QTest::newRow("--seed N") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed"), QStringLiteral("42")}
                              << true << qint64(42);
    QTest::newRow("--seed=N") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed=0")} << true
                              << qint64(0);
    QTest::newRow("twice: the last") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed=1"),
                                                    QStringLiteral("--seed"), QStringLiteral("7")}
                                     << true << qint64(7);
    QTest::newRow("twice: each a number") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed=x"),
                                                         QStringLiteral("--seed"), QStringLiteral("7")}
                                          << false << qint64(-1);
    QTest::newRow("beside other options")
        << QStringList{QStringLiteral("tandemix"), QStringLiteral("--check"), QStringLiteral("--seed"),
                       QStringLiteral("9"),        QStringLiteral("x"),       QStringLiteral("-style"),
                       QStringLiteral("Fusion")}
        << true << qint64(9);
    QTest::newRow("no number") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed")} << false
                               << qint64(-1);
    QTest::newRow("empty") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed=")} << false << qint64(-1);
    QTest::newRow("negative") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed"), QStringLiteral("-1")}
                              << false << qint64(-1);
    QTest::newRow("sign") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed"), QStringLiteral("+5")}
                          << false << qint64(-1);
    QTest::newRow("space") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed"), QStringLiteral(" 5")}
                           << false << qint64(-1);
    QTest::newRow("hex") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed"), QStringLiteral("0x10")}
                         << false << qint64(-1);
    QTest::newRow("2^64") << QStringList{QStringLiteral("tandemix"), QStringLiteral("--seed"),
                                         QStringLiteral("18446744073709551616")}
                          << false << qint64(-1);
}

void TstReplay::seedOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    QFETCH(qint64, seed);
    const CommandLine read = CommandLine::parse(arguments);
    QCOMPARE(read.action != CommandLine::Action::Error, ok);
    if (ok)
        QCOMPARE(read.seed, seed < 0 ? std::nullopt : std::optional<quint64>(quint64(seed)));

    const CommandLine largest = CommandLine::parse(
        {QStringLiteral("tandemix"), QStringLiteral("--seed"), QStringLiteral("18446744073709551615")});
    QCOMPARE(largest.seed, std::optional<quint64>(~quint64(0)));
}

void TstReplay::programTakesOrRefusesASeed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("a seed") << QStringList{QStringLiteral("--seed"), QStringLiteral("12345")} << 0 << QByteArray();
    QTest::newRow("not a number")
        << QStringList{QStringLiteral("--seed"), QStringLiteral("soon")} << 2
        << QByteArray("tandemix: --seed takes a whole number from 0 to 18446744073709551615, not \"soon\"\nTry "
                      "'tandemix --help' for more.\n");
    QTest::newRow("no number") << QStringList{QStringLiteral("--seed")} << 2
                               << QByteArray(
                                      "tandemix: Missing value after '--seed'.\nTry 'tandemix --help' for more.\n");
}

void TstReplay::programTakesOrRefusesASeed()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, error);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The self-check starts the program as usual and ends it once the main window is up.
    env.insert(QStringLiteral("TANDEMIX_STARTUP_CHECK"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TANDEMIX_EXE), arguments);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    if (exitCode == 0)
        QVERIFY(p.readAllStandardOutput().contains("main-window-shown"));
    else
        QVERIFY2(p.readAllStandardError().endsWith(error), error.constData());
}

void TstReplay::sameSeedSameHistoryFile()
{
    QTemporaryDir dir;
    const quint64 seed = 20240521;
    SeededRandomSource first(seed), second(seed), other(seed + 1);
    const Replay a = runSession(first, dir.filePath(QStringLiteral("first.out")));
    const Replay b = runSession(second, dir.filePath(QStringLiteral("second.out")));
    const Replay c = runSession(other, dir.filePath(QStringLiteral("other.out")));

    QCOMPARE(a.history.count("\r\n"), 49); // 48 matches and the closing empty line
    QCOMPARE(a.history, b.history);
    QVERIFY(a.history != c.history);
    QCOMPARE(a.aboutSeed, QStringLiteral("Draw seed: 20240521"));
    QVERIFY(a.seedSelectable);
    QCOMPARE(b.aboutSeed, a.aboutSeed);
}

void TstReplay::sameSeedSameMatchesInEveryLocale()
{
    // CTest runs this under LC_ALL=C and LC_ALL=da_DK.UTF-8 too (tst_replay_locale_*).
    QTemporaryDir dir;
    SeededRandomSource random(42);
    const Replay r = runSession(random, dir.filePath(QStringLiteral("seed42.out")),
                                QStringLiteral(TANDEMIX_FIXTURES "/match/danish.db"));

    // The lists are sorted by the locale: Danish reads "Aa" as Å, after Z. Checked first, so
    // a locale that is missing or not taken up cannot let the test pass.
    const bool danish = qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("da"));
    const QStringList sorted =
        danish
            ? QStringList{QStringLiteral("Bo"),  QStringLiteral("Erik"), QStringLiteral("Ulla"),
                          QStringLiteral("Zed"), QStringLiteral("Aage"), QStringLiteral("Aaron"),
                          QStringLiteral("Aase")}
            : QStringList{QStringLiteral("Aage"), QStringLiteral("Aaron"), QStringLiteral("Aase"), QStringLiteral("Bo"),
                          QStringLiteral("Erik"), QStringLiteral("Ulla"),  QStringLiteral("Zed")};
    QCOMPARE(r.shown1, sorted);

    // The draw is not: seed 42 makes the same 48 matches in every locale.
    QFile expected(QStringLiteral(TANDEMIX_FIXTURES "/match/seed42.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // Plain ASCII names; the file writes "×" as the byte 0xD7, which Latin-1 reads back.
    const QStringList lines = QString::fromLatin1(r.history).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines, QString::fromUtf8(expected.readAll()).split(u'\n', Qt::SkipEmptyParts));
}

QObject* makeTstReplay()
{
    return new TstReplay;
}

#include "ReplayTests.moc"
