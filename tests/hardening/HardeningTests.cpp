// Hostile input through the real windows: broken pictures, databanks far outside the usual
// sizes and encodings, and save targets that cannot be written. Whatever comes in, the
// program must finish what it was doing, keep existing files whole and say what failed.
#include "ScriptedPrompter.h"
#include "ScriptedRandomSource.h"
#include "app/FrmTX5.h"
#include "browser/frmTX5Databank.h"
#include "databank/FrmBioBank.h"
#include "databank/frmSelektor.h"
#include "platform/PictureStore.h"
#include "platform/QtPrompter.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "stats/FrmStatistics.h"

#include "MainWindowRig.h"
#include "TestFiles.h"
#include "WhenModalOpens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Draws for one match that shows the best match in the status display.
QList<double> matchDraws(int d1, int d2, int d3, qsizetype pick1, qsizetype n1, qsizetype pick2, qsizetype n2)
{
    // In these tests the first three draws come out as the match's percentage (1, 2, 3 gives
    // "12.3%", 4, 5, 6 gives "45.6%", 9, 9, 9 gives "99.9%"). Each pick is an index out of n
    // characters on its side. The trailing 1 is passed unchanged to the scripted source's helper.
    return ScriptedRandomSource::matchDraws(d1, d2, d3, pick1, n1, pick2, n2, 1);
}
using TestFiles::FileSizeLimit;
using TestFiles::readAll;
using TestFiles::writeBytes;

// Shown as the user sees it.
struct Rig : MainWindowRig {
    // Show::Yes puts the windows on screen, so pixmaps, modal dialogs and clicks behave as they do
    // for a user.
    Rig() : MainWindowRig(Show::Yes) {}
};

// The status line the main window reaches once a databank is loaded and both sides are selected.
// Every test that loads compares against it before playing a match.
const QString kReady = QStringLiteral("Ready to go!  Press 'GENERATE' now!");

QString fixture(const QString& name)
{
    // Each hostile fixture lives under the fixtures folder's "hostile" subfolder; the name is
    // appended as given.
    return QStringLiteral(TANDEMIX_FIXTURES "/hostile/") + name;
}

void writeJpeg(const QString& path, Qt::GlobalColor colour)
{
    // An 8×8 solid picture. Each character gets its own colour, so the shown pixmaps can be told
    // apart when a picture is replaced or kept.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(colour);
    QVERIFY(img.save(path, "JPG"));
}

bool isFifo(const QString& path)
{
    struct stat st {
    };
    // stat() follows symbolic links, so a link to a FIFO also counts. A failed stat gives false
    // rather than an unset mode, because st starts zeroed.
    return stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Opening a FIFO blocks until the other end opens it, and no timer fires while the thread
// waits in open(): only a signal ends the test instead of hanging it.
class HangGuard
{
public:
    // The handler is a capture-less lambda, so it converts to the plain function pointer
    // std::signal needs. It uses only ::write and _exit, which may be called inside a signal
    // handler, and ends the whole process with exit code 3.
    explicit HangGuard(unsigned seconds)
    {
        m_previous = std::signal(SIGALRM, [](int) {
            static const char text[] = "FAIL! an open blocked on a FIFO that should have been left alone\n";
            [[maybe_unused]] const auto n = ::write(STDERR_FILENO, text, sizeof text - 1);
            _exit(3);
        });
        alarm(seconds);
    }
    ~HangGuard()
    {
        // The alarm is cancelled before the old handler is restored, so a pending SIGALRM can
        // never reach the restored handler from this guard.
        alarm(0);
        std::signal(SIGALRM, m_previous);
    }

private:
    // The handler that was installed before this guard; the destructor puts it back.
    void (*m_previous)(int) = nullptr;
};

// Permissions mean nothing to root: while this lives, files are opened as "nobody".
class AsNobody
{
public:
    // A non-root user needs no change, so the guard is active at once. Root drops only its
    // effective uid to 65534, so the destructor can return to 0. If the drop fails, active() is
    // false and the caller skips.
    AsNobody() : m_wasRoot(geteuid() == 0) { m_active = !m_wasRoot || seteuid(65534) == 0; }
    ~AsNobody()
    {
        // Only a guard that actually dropped from root goes back; a non-root user's euid was never
        // touched.
        if (m_wasRoot && m_active) [[maybe_unused]]
            const int r = seteuid(0);
    }
    // Copies are deleted so the effective uid is restored exactly once.
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    bool active() const { return m_active; }

private:
    bool m_wasRoot = false;
    bool m_active = false;
};

// Resident memory of this process in MB.
double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of /proc/self/statm counts resident pages; times the page size, over 2^20,
    // gives MB. For example, 25600 pages of 4096 bytes give 100 MB. An unreadable file gives 0.
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Writes a databank of generated lines straight to disk, a few megabytes at a time.
class DatabankFile
{
public:
    // The file is opened write-only, which truncates it. Bytes reach disk only through flush(), so
    // every writer below calls flush() before the object leaves scope.
    explicit DatabankFile(const QString& path) : m_file(path) { m_open = m_file.open(QIODevice::WriteOnly); }
    bool isOpen() const { return m_open; }
    void add(const QByteArray& bytes)
    {
        m_buffer += bytes;
        // 4 << 20 is 4 MiB. At most about that much, plus one addition, is held in memory, however
        // large the file grows.
        if (m_buffer.size() > (4 << 20))
            flush();
    }
    void flush()
    {
        m_file.write(m_buffer);
        m_buffer.clear();
    }

private:
    QFile m_file;
    QByteArray m_buffer;
    bool m_open = false;
};

} // namespace

class TstHardening : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so the windows' settings and files stay
    // out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void hostilePictures_data();
    void hostilePictures();
    void hostileDatabanks_data();
    void hostileDatabanks();
    void refusedDatabanks_data();
    void refusedDatabanks();
    void fiftyMegabyteLine();
    void fiftyMegabyteName();
    void boxesShowTextAsWritten();
    void fileSizeLimitInAChildProcess();
    void hundredThousandSets();
    void millionLines();
    void failingSaveTargets_data();
    void failingSaveTargets();
};

void TstHardening::hostilePictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fallback"); // true: noimage.jpg; false: the previous picture stays
    // A picture that cannot be decoded leaves the previously shown picture in place rather than
    // falling back.
    QTest::newRow("corrupt JPEG") << "corrupt.jpg" << false;
    QTest::newRow("zero bytes") << "empty.jpg" << false;
    QTest::newRow("claims 60000 x 60000 pixels") << "claims-60000.jpg" << false;
    // A folder, a FIFO, or a FIFO swapped in later makes the window show noimage.jpg instead.
    QTest::newRow("folder named like a picture") << "folder" << true;
    // A FIFO is no picture: opening it would wait for a writer forever.
    QTest::newRow("link to a FIFO") << "fifo" << true;
    // Written as a real JPEG at first; replaced by FIFO links only after the first match has
    // listed the folder.
    QTest::newRow("swapped for a link to a FIFO after the listing") << "swapped" << true;
    QTest::newRow("no read permission") << "unreadable" << false;
}

void TstHardening::hostilePictures()
{
    QFETCH(QString, kind);
    QFETCH(bool, fallback);
    Rig rig;
    const QDir images(rig.images.path());
    // noimage.jpg is the fallback picture. ANN and BOB are good pictures, named in upper case
    // after the characters, as the check at ANN.jpg below shows.
    writeJpeg(images.filePath(QStringLiteral("noimage.jpg")), Qt::gray);
    writeJpeg(images.filePath(QStringLiteral("ANN.jpg")), Qt::red);
    writeJpeg(images.filePath(QStringLiteral("BOB.jpg")), Qt::green);
    // The FIFO sits in the work folder, outside the images folder. It is reached only through the
    // links made below.
    const QString fifo = rig.work.filePath(QStringLiteral("pipe"));
    QVERIFY(TestFiles::makeFifo(fifo));
    const QStringList hostile{QStringLiteral("ZARA.jpg"), QStringLiteral("ZED.jpg")};
    for (const QString& name : hostile) {
        if (kind == u"folder")
            QVERIFY(images.mkdir(name));
        else if (kind == u"fifo")
            QVERIFY(QFile::link(fifo, images.filePath(name)));
        else if (kind == u"swapped")
            writeJpeg(images.filePath(name), Qt::blue);
        else if (kind == u"unreadable") {
            writeJpeg(images.filePath(name), Qt::blue);
            // An empty permission set removes every permission, so only a non-root reader is
            // really refused.
            QVERIFY(QFile::setPermissions(images.filePath(name), {}));
        } else
            QVERIFY(QFile::copy(fixture(kind), images.filePath(name)));
    }
    const QString db = rig.work.filePath(QStringLiteral("cast.db"));
    // Four characters in file order: Ann, Bob, Zara, Zed. Zara and Zed are the ones whose pictures
    // are hostile.
    writeBytes(db, "[Cast]\r\nAnn|a|Here|F\r\nBob|b|There|M\r\nZara|z|Far|F\r\nZed|z|Away|M\r\n");
    rig.loadAndSelectAll(db);
    QCOMPARE(rig.window->status(), kReady);
    // The images folder becomes 0755, so "nobody" can still list and traverse it. Each file keeps
    // its own permissions.
    QVERIFY(QFile::setPermissions(images.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                     QFile::ExeOther));
    // Dropping to "nobody" happens only for the unreadable case, since root reads a file whatever
    // its permissions are.
    std::optional<AsNobody> nobody;
    if (kind == u"unreadable") {
        nobody.emplace();
        if (!nobody->active())
            QSKIP("running as root and unable to drop to uid 65534: a permission test would mean nothing");
    }
    // The guard covers the rest of the test, browser included. A blocking open of the FIFO ends
    // the process after 60 seconds instead of hanging it.
    const HangGuard guard(60);

    // Ann × Bob puts good pictures on both sides (and lists the folder); Zara × Zed then
    // meets the hostile ones.
    rig.match(matchDraws(1, 2, 3, 0, 4, 1, 4));
    // Swapping after the first match means the files were listed as JPEGs and only turn into FIFO
    // links when they are opened.
    if (kind == u"swapped") {
        for (const QString& name : hostile) {
            QVERIFY(QFile::remove(images.filePath(name)));
            QVERIFY(QFile::link(fifo, images.filePath(name)));
        }
    }
    const QString before[2] = {rig.window->characterPicture(CharsetSide::One),
                               rig.window->characterPicture(CharsetSide::Two)};
    QCOMPARE(before[0], images.filePath(QStringLiteral("ANN.jpg")));
    QCOMPARE(before[1], images.filePath(QStringLiteral("BOB.jpg")));
    // Both the pixmaps shown and the paths are kept, so the two cases can be told apart: a kept
    // path with a kept image, or the fallback path with a changed image.
    const QImage shownBefore[2] = {rig.control<QLabel>(QStringLiteral("imgChar10"))->pixmap().toImage(),
                                   rig.control<QLabel>(QStringLiteral("imgChar11"))->pixmap().toImage()};

    // Picks 2 and 3 of 4 are Zara and Zed, whose pictures are hostile; the draws 4, 5, 6 give the
    // 45.6% in the history.
    rig.match(matchDraws(4, 5, 6, 2, 4, 3, 4));
    QCOMPARE(rig.window->engine().session().matchCount(), 2);
    QCOMPARE(rig.window->engine().history().lines().constLast(), QStringLiteral("Zara × Zed = 45.6%"));
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), QStringLiteral("Zara"));
    QCOMPARE(rig.text(QStringLiteral("LblSrc2")), QStringLiteral("Away"));
    for (const CharsetSide side : kBothSides) {
        const size_t e = sideIndex(side);
        const QImage shown = rig.control<QLabel>(QStringLiteral("imgChar1%1").arg(e))->pixmap().toImage();
        if (fallback) {
            QCOMPARE(rig.window->characterPicture(side), images.filePath(QStringLiteral("noimage.jpg")));
            QVERIFY(shown != shownBefore[e]);
        } else {
            QCOMPARE(rig.window->characterPicture(side), before[e]);
            QCOMPARE(shown, shownBefore[e]);
        }
    }

    // The browser pages from Bob (entry 2) to Zara and Zed with the same rule.
    struct Seen {
        QString name;
        QImage picture;
    };
    QList<Seen> seen;
    // The lambda runs once the browser's modal loop is up and returns before the dialog is closed.
    // Three clicks on CmdMoveR1 give seen[0] for the good entry before Zara, then Zara and Zed.
    whenModalOpens<frmTX5Databank>(*rig.window, [&seen](frmTX5Databank& browser) {
        auto* next = browser.findChild<QAbstractButton*>(QStringLiteral("CmdMoveR1"));
        auto* name = browser.findChild<QLabel*>(QStringLiteral("LblCharName"));
        auto* picture = browser.findChild<QLabel*>(QStringLiteral("imgChar"));
        for (int step = 0; step < 3; ++step) {
            QTest::mouseClick(next, Qt::LeftButton);
            seen.append({name->text(), picture->pixmap().toImage()});
        }
    });
    rig.click(QStringLiteral("CmdDatabank"));
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[1].name, QStringLiteral("Entry #3: Zara"));
    QCOMPARE(seen[2].name, QStringLiteral("Entry #4: Zed"));
    const QImage noimage =
        QImage(images.filePath(QStringLiteral("noimage.jpg"))).convertToFormat(seen[0].picture.format());
    for (int k = 1; k < 3; ++k)
        QCOMPARE(seen[k].picture, fallback ? noimage : seen[0].picture);
    // After the browser closes, the main window's status has moved to "Ready.".
    QCOMPARE(rig.window->status(), QStringLiteral("Ready."));
}

void TstHardening::hostileDatabanks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("names");          // as decoded, file order
    QTest::addColumn<QList<QByteArray>>("rawNames"); // the same names as the history file holds them

    // Each line decides its own encoding: the valid UTF-8 line stays UTF-8 among
    // Windows-1252 ones.
    QTest::newRow("invalid UTF-8") << "not-utf8.db" << QStringLiteral("[Café Society]")
                                   << QStringList{QStringLiteral("Renée"), QStringLiteral("Björk"),
                                                  QStringLiteral("André")}
                                   << QList<QByteArray>{"Ren\xE9"
                                                        "e",
                                                        "Bj\xF6rk", "Andr\xE9"};
    // Notepad's "Unicode", either byte order.
    const QStringList wide{QStringLiteral("Zoë"), QStringLiteral("Renée"), QStringLiteral("Plain")};
    // These are Windows-1252 bytes, the form the history file writes. "Ren\xE9" "e" is split
    // because "\xE9e" would read as one longer hex escape.
    const QList<QByteArray> wideRaw{"Zo\xEB",
                                    "Ren\xE9"
                                    "e",
                                    "Plain"};
    // Both UTF-16 rows carry the same names, so only the byte order of the file differs.
    QTest::newRow("UTF-16 LE") << "utf16le.db" << QStringLiteral("[Ünïcode Set]") << wide << wideRaw;
    QTest::newRow("UTF-16 BE") << "utf16be.db" << QStringLiteral("[Ünïcode Set]") << wide << wideRaw;
}

void TstHardening::hostileDatabanks()
{
    QFETCH(QString, file);
    QFETCH(QString, set);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, rawNames);
    Rig rig;
    rig.loadAndSelectAll(fixture(file));
    // No message at all: every encoding here loads without a warning.
    QVERIFY(rig.prompter.messages().isEmpty());
    const frmSelektor& selector = *rig.window->selector();
    QCOMPARE(selector.databank().setNames(), QStringList{set});
    // The stored lines number one more than the characters of this single set.
    QCOMPARE(selector.databank().LstStor().size(), names.size() + 1);
    QStringList sorted = rig.window->engine().charset(CharsetSide::One).names();
    QStringList expected = names;
    // Each side's charset is in collation order, not file order, so both lists are sorted plainly
    // before the comparison.
    sorted.sort();
    expected.sort();
    QCOMPARE(sorted, expected);
    QCOMPARE(rig.window->engine().charset(CharsetSide::Two).names(),
             rig.window->engine().charset(CharsetSide::One).names());
    QCOMPARE(rig.window->status(), kReady);

    // The names go through a match and back out to the history file byte for byte. A draw
    // counts in file order: indices 0 and 1 are the file's first two characters.
    rig.match(matchDraws(1, 2, 3, 0, 3, 1, 3));
    const QString name1 = names.at(0);
    const QString name2 = names.at(1);
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), name1);
    QCOMPARE(rig.window->engine().history().lines(),
             QStringList{name1 + QStringLiteral(" × ") + name2 + QStringLiteral(" = 12.3%")});
    const QString history = rig.work.filePath(QStringLiteral("history.txt"));
    // The scripted prompter hands this path to the next file dialog that ChkWrite opens.
    rig.prompter.answer(history);
    rig.click(QStringLiteral("ChkWrite"));
    QCOMPARE(rig.text(QStringLiteral("LblPercent")), QStringLiteral("Done"));
    // "\xD7" is × in Windows-1252. Each history entry ends with a blank line, hence "\r\n\r\n".
    QCOMPARE(readAll(history),
             rawNames.at(names.indexOf(name1)) + " \xD7 " + rawNames.at(names.indexOf(name2)) + " = 12.3%\r\n\r\n");
}

void TstHardening::refusedDatabanks_data()
{
    // For fixtures, the message column is only the text after the path; the path is prepended in
    // the test.
    QTest::addColumn<QString>("file"); // a fixture, or "terabyte" for a sparse file made here
    QTest::addColumn<QString>("message");

    const QString sqlite = QStringLiteral(" is not a character databank (it looks like an SQLite database).");
    const QString binary = QStringLiteral(" is not a character databank (it contains binary data).");
    QTest::newRow("SQLite database") << "sqlite.db" << sqlite;
    QTest::newRow("random bytes") << "random.db" << binary;
    QTest::newRow("NUL bytes in the text") << "nul.db" << binary;
    QTest::newRow("binary with a set header") << "binary.db" << binary;
    QTest::newRow("UTF-16 without its mark") << "utf16-unmarked.db" << binary;
    // Far more than any machine could hold; sparse, so it costs no disk.
    QTest::newRow("a terabyte") << "terabyte" << QString();
}

void TstHardening::refusedDatabanks()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    Rig rig;
    // A good databank is loaded first, so the test can show that a refused file leaves it in
    // place.
    const QString good = rig.work.filePath(QStringLiteral("cast.db"));
    writeBytes(good, "[Cast]\r\nAnn|a|Here|F\r\nBob|b|There|M\r\n");
    rig.loadAndSelectAll(good);
    QCOMPARE(rig.window->status(), kReady);
    const QStringList storedBefore = rig.window->selector()->databank().LstStor().toStringList();

    QString path = fixture(file);
    if (file == u"terabyte") {
        path = rig.work.filePath(QStringLiteral("huge.db"));
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Resizing to 2^40 bytes writes no data on a file system with sparse files. Where resizing
        // fails, the case is skipped, not failed.
        if (!huge.resize(qint64(1) << 40))
            QSKIP("this file system cannot hold a sparse file of a terabyte");
        message = QStringLiteral("An Error occurred loading File:\n") + path;
    } else {
        // The expected message starts with the fixture's own path, followed by the reason from the
        // data row.
        message.prepend(path);
    }
    rig.click(QStringLiteral("CmdSelectChars"));
    rig.prompter.answer(path);
    rig.click(QStringLiteral("CmdLoadDb"));

    const auto messages = rig.prompter.messages();
    // Exactly one message box is shown: the refusal is reported once, without a follow-up error.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Unable to Continue"));
    QVERIFY2(messages.first().text.startsWith(message), qPrintable(messages.first().text));
    // The databank that was there stays, the junk never reaches the browser, and the
    // session goes on.
    const frmSelektor& selector = *rig.window->selector();
    QCOMPARE(selector.databank().setNames(), QStringList{QStringLiteral("[Cast]")});
    QCOMPARE(selector.databank().LstStor().toStringList(), storedBefore);
    rig.click(QStringLiteral("CmdClose"));
    QCOMPARE(rig.window->status(), kReady);
    // Ann and Bob, picks 0 and 1 of 2, still come from the databank that was kept, so the session
    // goes on.
    rig.match(matchDraws(1, 2, 3, 0, 2, 1, 2));
    QCOMPARE(rig.window->engine().history().lines(), QStringList{QStringLiteral("Ann × Bob = 12.3%")});
}

void TstHardening::fiftyMegabyteLine()
{
    Rig rig;
    const QString db = rig.work.filePath(QStringLiteral("huge.db"));
    // 50 MiB is 52,428,800 bytes of bio.
    constexpr qsizetype kBio = 50 * 1024 * 1024;
    {
        // The giant's line is the file's last and has no line end: the file ends inside it.
        DatabankFile f(db);
        QVERIFY(f.isOpen());
        f.add("[Huge]\r\nSmall|a short bio|Somewhere|M\r\nGiant|");
        // Each chunk is 18 × 1024 = 18,432 bytes. The loop adds chunks until the bio reaches kBio:
        // 2,845 chunks, or 52,439,040 bytes.
        const QByteArray words = QByteArray("words without end ").repeated(1024);
        for (qsizetype n = 0; n < kBio; n += words.size())
            f.add(words);
        f.add("|Everywhere|F");
        f.flush();
    }
    rig.loadAndSelectAll(db);
    QVERIFY(rig.prompter.messages().isEmpty());
    // Giant sorts before Small, so it is index 0 of the charset even though it is the file's
    // second character.
    QCOMPARE(rig.window->engine().charset(CharsetSide::One).names(),
             (QStringList{QStringLiteral("Giant"), QStringLiteral("Small")}));
    QCOMPARE(rig.window->status(), kReady);
    QVERIFY(rig.window->engine().line(CharsetSide::One, 0).size() > kBio);

    // The giant is the file's second character.
    rig.match(matchDraws(1, 2, 3, 1, 2, 0, 2));
    QCOMPARE(rig.window->engine().history().lines(), QStringList{QStringLiteral("Giant × Small = 12.3%")});
    QCOMPARE(rig.text(QStringLiteral("LblSrc1")), QStringLiteral("Everywhere"));
    // The giant's last field, F, is shown as FEMALE; its source "Everywhere" comes after the 50
    // MiB bio.
    QCOMPARE(rig.text(QStringLiteral("LblGender1")), QStringLiteral("FEMALE"));

    // Windows that lay the bio out show its start: the whole of it would take minutes.
    const auto isCutBio = [](const QString& text) {
        return text.contains(QStringLiteral("words without end")) && text.endsWith(u'…') && text.size() < 40000;
    };
    QString browsed;
    whenModalOpens<frmTX5Databank>(*rig.window, [&browsed](frmTX5Databank& browser) {
        browsed = browser.findChild<QPlainTextEdit*>(QStringLiteral("TxtBio"))->toPlainText();
    });
    rig.click(QStringLiteral("CmdDatabank"));
    QVERIFY(isCutBio(browsed));
    // Double-clicking the name label opens the selector's bio window for that character.
    QTest::mouseDClick(rig.control(QStringLiteral("LblChar1")), Qt::LeftButton);
    FrmBioBank* bio = rig.window->selector()->bioWindow();
    QVERIFY(bio);
    QVERIFY(isCutBio(bio->findChild<QLabel*>(QStringLiteral("LblBio"))->text()));
    // The bio window puts the Name and Appearances lines ahead of the shortened bio text.
    QVERIFY(bio->findChild<QLabel*>(QStringLiteral("LblBio"))
                ->text()
                .startsWith(QStringLiteral("Name: Giant\nAppearances: Everywhere\n")));
}

void TstHardening::fiftyMegabyteName()
{
    Rig rig;
    const QString db = rig.work.filePath(QStringLiteral("name.db"));
    // 50,000,000 bytes of 'n' with no "|", so the whole line is the name.
    constexpr qsizetype kName = 50'000'000;
    {
        // No "|": the whole line is the name.
        DatabankFile f(db);
        QVERIFY(f.isOpen());
        f.add("[Huge]\r\nSmall|a|b|M\r\n");
        f.add(QByteArray(kName, 'n'));
        f.add("\r\n");
        f.flush();
    }
    rig.loadAndSelectAll(db);
    QCOMPARE(rig.window->engine().name(CharsetSide::One, 0).size(), kName);
    // A copy that shares the engine's data; its constData pointer is compared at the end to show
    // the name was never copied deeply.
    const QString giant = rig.window->engine().name(CharsetSide::One, 0);

    // The giant is the file's second character.
    rig.match(matchDraws(1, 2, 3, 1, 2, 0, 2));
    // Every place that shows the name shows its start.
    const auto isCut = [](const QString& text) { return text.contains(u'\u2026') && text.size() < 70000; };
    QVERIFY(isCut(rig.text(QStringLiteral("LblChar1"))));
    QVERIFY(isCut(rig.window->engine().session().bestMatchText()));
    QVERIFY(isCut(rig.window->engine().session().worstMatchText()));
    auto* history = rig.control<QTableView>(QStringLiteral("LstHistory"));
    QTRY_COMPARE(history->model()->rowCount(), 1);
    QVERIFY(isCut(history->model()->index(0, 0).data().toString()));
    // Double-clicking the history row shows the match in a message box, which is also checked for
    // the shortened name.
    rig.doubleClickLine(QStringLiteral("LstHistory"), 0);
    QCOMPARE(rig.prompter.messages().size(), 1);
    QVERIFY(isCut(rig.prompter.messages().first().text));
    QTest::mouseDClick(rig.control(QStringLiteral("LblChar1")), Qt::LeftButton);
    FrmBioBank* bio = rig.window->selector()->bioWindow();
    QVERIFY(bio);
    QVERIFY(isCut(bio->windowTitle()));
    QVERIFY(isCut(bio->findChild<QGroupBox*>(QStringLiteral("FraFrame"))->title()));

    QString listed, reported;
    whenModalOpens<FrmStatistics>(*rig.window, [&](FrmStatistics& stats) {
        auto* names = stats.findChild<QComboBox*>(QStringLiteral("CmbTesting"));
        listed = names->itemText(0);
        // Selecting the first name fills the statistics text, which must shorten the name too.
        names->setCurrentIndex(0);
        reported = stats.findChild<QPlainTextEdit*>(QStringLiteral("TxtStats"))->toPlainText();
    });
    rig.click(QStringLiteral("CmdShowStat"));
    QVERIFY(isCut(listed));
    QVERIFY(isCut(reported));

    // The history file still gets the whole name.
    const QString file = rig.work.filePath(QStringLiteral("history.txt"));
    rig.prompter.answer(file);
    rig.click(QStringLiteral("ChkWrite"));
    QCOMPARE(rig.text(QStringLiteral("LblPercent")), QStringLiteral("Done"));
    const QByteArray written = readAll(file);
    // sizeof counts the string's trailing NUL, hence the -1. The 20 bytes of text after the name
    // give 50,000,020 in all.
    QCOMPARE(written.size(), kName + qsizetype(sizeof " \xD7 Small = 12.3%\r\n\r\n") - 1);
    QVERIFY(written.endsWith("n \xD7 Small = 12.3%\r\n\r\n"));
    // None of the text after the name contains 'n', so the count proves every byte of the name was
    // written.
    QCOMPARE(written.count('n'), kName);

    // A match keeps no copy of the 100 MB name: ten more cost next to nothing.
    const double before = residentMB();
    for (int k = 0; k < 10; ++k)
        rig.match(matchDraws(k % 9 + 1, 2, 3, 0, 2, 1, 2));
    // Eleven matches: the first one above plus these ten.
    QCOMPARE(rig.window->engine().session().matchCount(), 11);
    QVERIFY2(residentMB() - before < 200, qPrintable(QString::number(residentMB() - before)));
    QCOMPARE(rig.window->engine().name(CharsetSide::One, 0).constData(), giant.constData());
}

void TstHardening::boxesShowTextAsWritten()
{
    // The real boxes: a name like this one would make a rich-text box read /dev/zero.
    const QString hostile = QStringLiteral("<b>x</b> <img src=\"file:///dev/zero\"> &lt;");
    // The real QtPrompter, not the scripted one, so the Qt dialogs it builds are what is checked.
    QtPrompter prompter;
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    // The zero-time timer fires inside the modal box's own event loop. QTRY_VERIFY waits until the
    // box is the active modal widget.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        shownText = label->text();
        format = label->textFormat();
        box->accept();
    });
    prompter.message(QStringLiteral("Tandemix"), hostile, Prompter::Icon::None);
    // Plain text, and the text as given, entities and tags untouched: nothing is read through the
    // img source.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shownText, hostile);

    QList<Qt::TextFormat> formats;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QInputDialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // Only labels showing the hostile text are collected. Exactly one must exist, and it must
        // be plain text.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == hostile)
                formats << label->textFormat();
        dialog->reject();
    });
    prompter.input(QStringLiteral("Tandemix"), hostile, QString());
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
}

void TstHardening::fileSizeLimitInAChildProcess()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    writeBytes(path, "an earlier file\r\n");
    QProcess child;
    // The child process gets the path of a file that already holds text.
    child.start(QStringLiteral(FSIZE_CHILD), {path});
    QVERIFY(child.waitForFinished(60000));
    // Ended by SIGXFSZ, the process would be a crash, not an exit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QCOMPARE(child.exitCode(), 0);
    // The child must report the path and end its output with the system's "File too large"
    // message.
    QVERIFY2(said.contains(path) && said.endsWith(QStringLiteral("File too large")), qPrintable(said));
    QCOMPARE(readAll(path), QByteArray("an earlier file\r\n"));
    // Only history.txt is in the folder afterwards: the failed write leaves no second file next to
    // it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("history.txt")});
}

void TstHardening::hundredThousandSets()
{
    Rig rig;
    const QString db = rig.work.filePath(QStringLiteral("sets.db"));
    constexpr int kSets = 100'000;
    {
        DatabankFile f(db);
        QVERIFY(f.isOpen());
        for (int s = 0; s < kSets; ++s) {
            const QByteArray n = QByteArray::number(s);
            // One character per set, so there are as many sets as characters: 100,000 each.
            f.add("[Series " + n + "]\r\nLoner " + n + "|alone in the set|Series " + n + "|F\r\n");
        }
        f.flush();
    }
    rig.loadAndSelectAll(db);
    // One list row per set on side one and one row per character on side two.
    QCOMPARE(rig.control<QListView>(QStringLiteral("LstSet1"))->model()->rowCount(), kSets);
    QCOMPARE(rig.control<QListView>(QStringLiteral("LstChars2"))->model()->rowCount(), kSets);
    QCOMPARE(rig.text(QStringLiteral("LblCount0")), QStringLiteral("Total Characters: 100000"));
    QCOMPARE(rig.window->engine().set1Count(), kSets);
    QCOMPARE(rig.window->engine().set2Count(), kSets);
    QCOMPARE(rig.window->status(), kReady);
    QVERIFY(rig.control(QStringLiteral("Generate"))->isEnabled());

    // The last pick of side one and the first of side two, with 9, 9, 9 giving 99.9%.
    rig.match(matchDraws(9, 9, 9, kSets - 1, kSets, 0, kSets));
    QCOMPARE(rig.window->engine().session().matchCount(), 1);
    QCOMPARE(rig.window->engine().history().lines().constFirst(),
             rig.window->engine().charset(CharsetSide::One).names().constLast() + QStringLiteral(" × Loner 0 = 99.9%"));
}

void TstHardening::millionLines()
{
    Rig rig;
    const QString db = rig.work.filePath(QStringLiteral("million.db"));
    // 1,000 sets of 999 characters: a million lines in all.
    constexpr int kSets = 1000;
    constexpr int kPerSet = 999;
    {
        DatabankFile f(db);
        QVERIFY(f.isOpen());
        for (int s = 0; s < kSets; ++s) {
            f.add("[Set " + QByteArray::number(s) + "]\r\n");
            for (int k = 0; k < kPerSet; ++k)
                f.add("Name " + QByteArray::number(s * kPerSet + k) + "|bio|src|" + (k % 2 ? "M" : "F") + "\r\n");
        }
        f.flush();
    }
    rig.loadAndSelectAll(db);
    QVERIFY(rig.prompter.messages().isEmpty());
    // Each set adds a header line plus 999 characters, so 1,000 × 1,000 = 1,000,000 lines in all.
    QCOMPARE(rig.window->selector()->databank().lstTemp().size(), kSets * (kPerSet + 1));
    QCOMPARE(rig.window->engine().set1Count(), kSets * kPerSet);
    QCOMPARE(rig.window->engine().set2Count(), kSets * kPerSet);
    QCOMPARE(rig.text(QStringLiteral("LblCount1")), QStringLiteral("Total Characters: 999000"));
    QCOMPARE(rig.window->status(), kReady);

    // Picks the first character of side one and the last of side two, out of 999,000 on each side.
    rig.match(matchDraws(1, 10, 10, 0, kSets * kPerSet, kSets * kPerSet - 1, kSets * kPerSet));
    QCOMPARE(rig.window->engine().session().matchCount(), 1);
}

void TstHardening::failingSaveTargets_data()
{
    // "limit" is paired only with the dump.
    QTest::addColumn<QString>("writer"); // history, dump or csv
    QTest::addColumn<QString>("target"); // size limit, fifo, folder or missing folder

    // The cases the match and statistics programs leave out.
    QTest::newRow("history into a FIFO") << "history"
                                         << "fifo";
    QTest::newRow("history onto a folder") << "history"
                                           << "folder";
    QTest::newRow("dump cut off by the size limit") << "dump"
                                                    << "limit";
    QTest::newRow("dump into a FIFO") << "dump"
                                      << "fifo";
    QTest::newRow("dump onto a folder") << "dump"
                                        << "folder";
    QTest::newRow("dump in a missing folder") << "dump"
                                              << "missing";
    QTest::newRow("CSV export into a FIFO") << "csv"
                                            << "fifo";
    QTest::newRow("CSV export in a missing folder") << "csv"
                                                    << "missing";
}

void TstHardening::failingSaveTargets()
{
    QFETCH(QString, writer);
    QFETCH(QString, target);
    Rig rig;
    // 300 characters a side: either table file runs to a few hundred kilobytes.
    const QString db = rig.work.filePath(QStringLiteral("cast.db"));
    {
        DatabankFile f(db);
        QVERIFY(f.isOpen());
        f.add("[Cast]\r\n");
        for (int k = 0; k < 300; ++k)
            f.add("Member " + QByteArray::number(k) + "|bio|src|F\r\n");
        f.flush();
    }
    rig.loadAndSelectAll(db);
    // Two matches, so the history, the dump and the statistics all have rows to write.
    rig.match(matchDraws(1, 2, 3, 0, 300, 1, 300));
    rig.match(matchDraws(4, 5, 6, 2, 300, 3, 300));

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("saved.out"));
    const QByteArray old = "an earlier file\r\n";
    // "limit" leaves an earlier file to be overwritten; "fifo" and "folder" take the target's
    // name; "missing" points into a folder that does not exist.
    if (target == u"limit")
        writeBytes(path, old);
    else if (target == u"fifo")
        QVERIFY(TestFiles::makeFifo(path));
    else if (target == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("saved.out")));
    else
        path = dir.filePath(QStringLiteral("gone/saved.out"));

    if (writer == u"dump") {
        // The two cheat codes in this order make the dump button visible.
        rig.enterCheatCode(QStringLiteral("quietLotus"));
        rig.enterCheatCode(QStringLiteral("FlyAwayz"));
        QVERIFY(rig.control(QStringLiteral("CmdDump"))->isVisible());
    }
    // Earlier prompts are forgotten, so only this save's dialog and message are counted below.
    rig.prompter.clearAsked();
    rig.prompter.answer(path);
    bool csvUnchecked = false;
    {
        // Opening the FIFO for writing would block without a reader; the guard ends the process
        // after 30 seconds instead.
        const HangGuard guard(30);
        // The size limit exists only for the "limit" case and ends with this scope, so the reads
        // and checks below are not limited.
        std::unique_ptr<FileSizeLimit> limit;
        if (target == u"limit")
            limit = std::make_unique<FileSizeLimit>(4096);
        if (writer == u"history") {
            rig.click(QStringLiteral("ChkWrite"));
        } else if (writer == u"dump") {
            rig.click(QStringLiteral("CmdDump"));
        } else {
            whenModalOpens<FrmStatistics>(*rig.window, [&csvUnchecked](FrmStatistics& stats) {
                auto* chk = stats.findChild<QAbstractButton*>(QStringLiteral("ChkWrite"));
                QTest::mouseClick(chk, Qt::LeftButton);
                // The statistics window's box must come back unchecked once the export has failed.
                csvUnchecked = !chk->isChecked();
            });
            rig.click(QStringLiteral("CmdShowStat"));
        }
    }

    const auto messages = rig.prompter.messages();
    // Exactly one message, titled "Tandemix", and it names the target path.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Tandemix"));
    QVERIFY2(messages.first().text.contains(path), qPrintable(messages.first().text));
    if (writer == u"history") {
        QCOMPARE(rig.text(QStringLiteral("LblPercent")), QStringLiteral("Failed"));
        // A failed history write shows "Failed" and unchecks the box, so writing does not carry
        // on.
        QVERIFY(!rig.control<QAbstractButton>(QStringLiteral("ChkWrite"))->isChecked());
    } else if (writer == u"csv") {
        QVERIFY(csvUnchecked);
    }

    // Nothing half-written is left behind, and what was there is as it was.
    const QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (target == u"missing") {
        // Not even the missing folder "gone" is created.
        QVERIFY(left.isEmpty());
        return;
    }
    QCOMPARE(left, QStringList{QStringLiteral("saved.out")});
    if (target == u"limit") {
        // The earlier file keeps its bytes after the write was cut off by the limit.
        QCOMPARE(readAll(path), old);
        QVERIFY2(messages.first().text.endsWith(QStringLiteral("File too large")), qPrintable(messages.first().text));
    } else if (target == u"fifo")
        QVERIFY(isFifo(path));
    else
        QVERIFY(QDir(path).isEmpty());
}

// QTEST_MAIN builds a QApplication, which the shown windows and modal dialogs need.
QTEST_MAIN(TstHardening)
#include "HardeningTests.moc"
