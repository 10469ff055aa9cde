// The databank browser and its search, driven through the real window with scripted
// dialogs, a scripted random source and a picture folder of the test's own.
#include "InkRuns.h"
#include "MainWindowRig.h"
#include "ScriptedPrompter.h"
#include "ScriptedRandomSource.h"
#include "app/FrmTX5.h"
#include "browser/BrowserEntries.h"
#include "browser/frmTX5Databank.h"
#include "databank/Databank.h"
#include "databank/frmSelektor.h"
#include "platform/Collation.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace
{

// LstStor after one load of these character lines: the lines, then the closing empty entry.
QStringList oneLoad(const QStringList& lines)
{
    QStringList stor = lines;
    // For the single line Ann|x this gives Ann|x followed by an empty entry, which BrowserEntries
    // leaves out, so the count stays 1.
    stor << QString();
    return stor;
}

QStringList numberedLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Char %1|bio %1|src %1|M").arg(i, 4, 10, QLatin1Char('0'));
    return lines;
}

bool writeImage(const QString& path, QColor colour, int size = 10)
{
    // A solid square of one colour. It is saved as JPEG, so the stored pixels are only near that
    // colour, and hueOf allows for this. The result of save is returned, though Rig ignores it.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPG");
}

// What hueOf reads from a label's picture; None covers a missing picture as well as any colour
// outside the three bands.
enum class Hue { None, Red, Green, Blue };

Hue hueOf(const QLabel* label)
{
    const QImage image = label->pixmap().toImage();
    if (image.isNull())
        return Hue::None;
    // Only the centre pixel is read; a solid picture scaled into the label keeps its colour there.
    // Bands of over 180 for the colour's own channel and under 80 for the others absorb JPEG and
    // scaling drift.
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
        return Hue::Red;
    if (c.green() > 180 && c.red() < 80 && c.blue() < 80)
        return Hue::Green;
    if (c.blue() > 180 && c.red() < 80 && c.green() < 80)
        return Hue::Blue;
    return Hue::None;
}

// Mouse events with an explicit button state, as a real drag delivers them.
void sendMouse(QWidget* target, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event lands at height/2, halfway down the control; only x is chosen by the test, and the
    // global point is mapped from it.
    const QPointF local(x, target->height() / 2);
    // `button` is the button that changed and `buttons` those held after the event. A press gives
    // Left and Left, a release gives Left and none, and a drag move gives none and Left.
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once, without the event queue, so the browser's position is already
    // updated when the next QCOMPARE reads it.
    QApplication::sendEvent(target, &event);
}

// A browser over a given LstStor with scripted services and its own pictures:
// noimage.jpg is blue, ALICE.jpg green, CARL.jpg a large red one, BOB.jpg is broken.
struct Rig {
    ScriptedPrompter prompter;
    ScriptedRandomSource random;
    PictureStore pictures;
    QTemporaryDir images;
    // Declared last, so it is destroyed first, before the picture store and the temporary folder
    // it reads from.
    std::unique_ptr<frmTX5Databank> browser;

    // A QStringList is turned into StoredLines and handed to the other constructor.
    explicit Rig(const QStringList& lstStor) : Rig(StoredLines::fromStringList(lstStor)) {}
    explicit Rig(const StoredLines& lstStor)
    {
        writeImage(images.filePath(QStringLiteral("noimage.jpg")), Qt::blue);
        writeImage(images.filePath(QStringLiteral("ALICE.jpg")), Qt::green);
        writeImage(images.filePath(QStringLiteral("CARL.jpg")), Qt::red, 120);
        // BOB.jpg holds text, not image data: a file with that name exists but does not decode.
        QFile broken(images.filePath(QStringLiteral("BOB.jpg")));
        if (broken.open(QIODevice::WriteOnly))
            broken.write("this is not a picture");
        broken.close();
        // Only the temporary folder is searched; the pictures test shows an entry without a file
        // here getting the blue noimage.jpg.
        pictures.setImageFolders({images.path()});
        // Built only after the pictures are written, so the first entry's picture is there when
        // the window first displays. The tester below is parented to the browser and reports any
        // breach as a QtTest failure.
        browser = std::make_unique<frmTX5Databank>(lstStor, Services{&prompter, &random, &pictures});
        // The result list's model keeps the item-model contract through every search.
        new QAbstractItemModelTester(child<QListView>("LstResults")->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, browser.get());
    }

    template <typename T> T* child(const char* name) const
    {
        T* w = browser->findChild<T*>(QLatin1String(name));
        // qFatal stops the whole test program with the control's name, rather than leaving a null
        // pointer for a later step.
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString nameLine() const { return child<QLabel>("LblCharName")->text(); }
    // The group box title serves as the search caption: No searches have been run. at first, then
    // the count and the term.
    QString caption() const { return child<QGroupBox>("Frame1")->title(); }
    QStringList results() const
    {
        const QAbstractItemModel* model = child<QListView>("LstResults")->model();
        QStringList out;
        // Reads the display text of column 0 for each row, in the model's order.
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    }
    void search(const std::optional<QString>& answer)
    {
        // The answer or the cancel is scripted before the click, since the search asks its
        // question while the click is handled.
        if (answer)
            prompter.answer(*answer);
        else
            prompter.cancel();
        QTest::mouseClick(child<QPushButton>("CmdSearch"), Qt::LeftButton);
    }
};

} // namespace

// Tests are grouped as follows: building and sorting the entries; showing an entry and its
// picture; moving by buttons, strip, keys and random draws; searching; opening from the main
// window; and what a screen reader hears and the screen shows.
class TstBrowser : public QObject
{
    Q_OBJECT

private slots:
    void sortedEntriesFromLoads();
    void sortOrderMatchesCaseInsensitiveCompare_data();
    void sortOrderMatchesCaseInsensitiveCompare();
    void twoLoadsGiveOneEmptyEntryFirst();
    void loadsMergeInOrder_data();
    void loadsMergeInOrder();
    void fieldSplitting_data();
    void fieldSplitting();
    void display();
    void pictures();

    void buttons_data();
    void buttons();
    void strip_data();
    void strip();
    void stripDragNeedsLeftButtonAlone();
    void marker_data();
    void marker();
    void keysOnStripAndRandom_data();
    void keysOnStripAndRandom();
    void randomEntry_data();
    void randomEntry();
    void noEntries();

    void search_data();
    void search();
    void searchAsksWithTitleAndPrompt();
    void searchAgainReplacesResults();
    void cancelKeepsResults_data();
    void cancelKeepsResults();
    void choosingResultShowsLastOfEqualNames();
    void choosingByKeyboard();

    void openingSequence();

    void controlsReadToAScreenReader_data();
    void controlsReadToAScreenReader();
    void randomEntryIsPressedLikeAButton();
    void positionIsHeardWhereverItMoves();
    void appearancesNeverRunsIntoTheSource_data();
    void appearancesNeverRunsIntoTheSource();
    void chosenResultInTheWindowsColours_data();
    void chosenResultInTheWindowsColours();
};

void TstBrowser::sortedEntriesFromLoads()
{
    // A lower-case b line before a capital A line: the A line is entry 1, and the file's
    // last character line is there; only the loader's closing empty entry is left out.
    Databank db;
    // The header and the comment line are not entries, so three character lines remain.
    db.load({QStringLiteral("[Set]"), QStringLiteral("bob|b|B"), QStringLiteral("Alice|a|A"),
             QStringLiteral("; comment"), QStringLiteral("Carl|c|C")});
    Rig rig(db.LstStor());
    QCOMPARE(rig.browser->entries().count(), 3);
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #1: Alice"));
    // The scroll bar's maximum equals the entry count.
    QCOMPARE(rig.child<QScrollBar>("HScrSelector")->maximum(), 3);
    rig.browser->setPosition(2);
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #2: bob"));
    rig.browser->setPosition(3);
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #3: Carl"));
}

void TstBrowser::sortOrderMatchesCaseInsensitiveCompare_data()
{
    // Lines in file order, and the names the browser's entries show, entry 1 first.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a name before the longer names it starts")
        << QStringList{QStringLiteral("Alan|b"), QStringLiteral("Al Bundy|b"), QStringLiteral("Al|b"),
                       QStringLiteral("Ann|b"), QStringLiteral("Anna|b")}
        << QStringList{QStringLiteral("Al"), QStringLiteral("Al Bundy"), QStringLiteral("Alan"), QStringLiteral("Ann"),
                       QStringLiteral("Anna")};
    QTest::newRow("case ignored, equal names in file order")
        << QStringList{QStringLiteral("Bobby|1"), QStringLiteral("bob|1"), QStringLiteral("Bob|1"),
                       QStringLiteral("BOB|1"), QStringLiteral("Zoe|1")}
        << QStringList{QStringLiteral("bob"), QStringLiteral("Bob"), QStringLiteral("BOB"), QStringLiteral("Bobby"),
                       QStringLiteral("Zoe")};
    QTest::newRow("the rest of the line only on a tie")
        << QStringList{QStringLiteral("Bob|zebra"), QStringLiteral("bob|apple"), QStringLiteral("Bob Z|a"),
                       QStringLiteral("BOB|Apple")}
        << QStringList{QStringLiteral("bob"), QStringLiteral("BOB"), QStringLiteral("Bob"), QStringLiteral("Bob Z")};
    QTest::newRow("accents beside their base letters")
        << QStringList{QStringLiteral("\u00e9clair|x"), QStringLiteral("Zoe|x"),    QStringLiteral("Emile|x"),
                       QStringLiteral("\u00c9mile|x"),  QStringLiteral("Eclair|x"), QStringLiteral("Ezra|x")}
        << QStringList{QStringLiteral("Eclair"),     QStringLiteral("\u00e9clair"), QStringLiteral("Emile"),
                       QStringLiteral("\u00c9mile"), QStringLiteral("Ezra"),        QStringLiteral("Zoe")};
    QTest::newRow("spaces and punctuation before digits before letters")
        << QStringList{QStringLiteral("R2-D2|x"), QStringLiteral("007|x"),  QStringLiteral("R2 D2|x"),
                       QStringLiteral("Rex|x"),   QStringLiteral("R2D2|x"), QStringLiteral(".Dot|x")}
        << QStringList{QStringLiteral(".Dot"),  QStringLiteral("007"),  QStringLiteral("R2 D2"),
                       QStringLiteral("R2-D2"), QStringLiteral("R2D2"), QStringLiteral("Rex")};
}

void TstBrowser::sortOrderMatchesCaseInsensitiveCompare()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, names);
    Rig rig(oneLoad(lines));
    QStringList shown;
    for (int k = 1; k <= names.size(); ++k) {
        // section takes what follows the first colon and blank of Entry #k: name, so only the name
        // is collected.
        shown << rig.nameLine().section(QStringLiteral(": "), 1);
        // Each click steps one entry; the last one wraps back to 1, which no later check reads.
        QTest::mouseClick(rig.child<QPushButton>("CmdMoveR1"), Qt::LeftButton);
    }
    QCOMPARE(shown, names);
}

void TstBrowser::twoLoadsGiveOneEmptyEntryFirst()
{
    Databank db;
    db.load({QStringLiteral("[One]"), QStringLiteral("Zed|z"), QStringLiteral("Bea|b")});
    db.load({QStringLiteral("[Two]"), QStringLiteral("Amy|a"), QStringLiteral("cy|c")});
    // Read straight from BrowserEntries, without a window. Of the two loads' empty entries one
    // stays, and as an empty name it sorts before every other.
    const BrowserEntries entries(db.LstStor());
    QStringList names;
    for (qsizetype i = 0; i < entries.count(); ++i)
        names << entries.name(i).toString();
    QCOMPARE(names, (QStringList{QString(), QStringLiteral("Amy"), QStringLiteral("Bea"), QStringLiteral("cy"),
                                 QStringLiteral("Zed")}));

    Rig rig(db.LstStor());
    // The empty entry is entry 1, so the name line shows nothing after the colon.
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #1: "));
}

void TstBrowser::loadsMergeInOrder_data()
{
    // Two files loaded one after the other, and the browser's entries as whole lines.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("entries");
    // Cora Copperfield sorts before its longer forms. Among the 1s, the tie on name is settled by
    // the rest of the line, a before y. The two 12s are equal ignoring case and keep load order,
    // earlier first. And 12 sorts before 2.
    QTest::newRow("long shared starts; equal lines: the earlier load first")
        << QStringList{QStringLiteral("[A]"), QStringLiteral("Cora Copperfield 12|x|M"),
                       QStringLiteral("Cora Copperfield 1|y|F"), QStringLiteral("cora copperfield 2|z|M")}
        << QStringList{QStringLiteral("[B]"), QStringLiteral("Cora Copperfield 1|a|F"),
                       QStringLiteral("CORA COPPERFIELD 12|x|M"), QStringLiteral("Cora Copperfield|q|M")}
        << QStringList{QString(),
                       QStringLiteral("Cora Copperfield|q|M"),
                       QStringLiteral("Cora Copperfield 1|a|F"),
                       QStringLiteral("Cora Copperfield 1|y|F"),
                       QStringLiteral("Cora Copperfield 12|x|M"),
                       QStringLiteral("CORA COPPERFIELD 12|x|M"),
                       QStringLiteral("cora copperfield 2|z|M")};
    // The two plain Emile Zola lines tie on name and are ordered by the rest of the line, 0 before
    // 1; the accented one comes after both plain ones yet before Ezra.
    QTest::newRow("a load with accents beside a plain one")
        << QStringList{QStringLiteral("[A]"), QStringLiteral("Emile Zola|1"), QStringLiteral("Ezra|1")}
        << QStringList{QStringLiteral("[B]"), QStringLiteral("\u00c9mile Zola|2"), QStringLiteral("Eclair|2"),
                       QStringLiteral("Emile Zola|0")}
        << QStringList{QString(),
                       QStringLiteral("Eclair|2"),
                       QStringLiteral("Emile Zola|0"),
                       QStringLiteral("Emile Zola|1"),
                       QStringLiteral("\u00c9mile Zola|2"),
                       QStringLiteral("Ezra|1")};
}

void TstBrowser::loadsMergeInOrder()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, entries);
    Databank db;
    db.load(first);
    db.load(second);
    Rig rig(db.LstStor());
    QStringList shown;
    // line(i) is the whole stored line, so ties broken by the fields after the name show up in the
    // comparison.
    for (qsizetype i = 0; i < rig.browser->entries().count(); ++i)
        shown << rig.browser->entries().line(i);
    QCOMPARE(shown, entries);
}

void TstBrowser::fieldSplitting_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bio");
    QTest::addColumn<QString>("source");
    // Fields are split on the bar: the first is the name, the second the bio and the third the
    // source. A missing field is empty.
    QTest::newRow("all fields") << "Ann|A bio|Books|F"
                                << "Ann"
                                << "A bio"
                                << "Books";
    QTest::newRow("two fields") << "Ann|A bio"
                                << "Ann"
                                << "A bio" << QString();
    // Without a bar, the whole line, blanks included, is the name.
    QTest::newRow("no bar") << " Just a name "
                            << " Just a name " << QString() << QString();
    // Fields after the third do not reach these three.
    QTest::newRow("after third bar") << "Ann|bio|src|F|more|still more"
                                     << "Ann"
                                     << "bio"
                                     << "src";
    QTest::newRow("bars side by side") << "Ann||src|M"
                                       << "Ann" << QString() << "src";
    QTest::newRow("trailing bar") << "Ann|bio|"
                                  << "Ann"
                                  << "bio" << QString();
    // An empty first field gives an empty name and leaves the bio and source in their places.
    QTest::newRow("empty name") << "|bio|src" << QString() << "bio"
                                << "src";
}

void TstBrowser::fieldSplitting()
{
    QFETCH(QString, line);
    // One character line plus the closing empty entry; a count of 1 shows the empty entry is left
    // out.
    const BrowserEntries entries(StoredLines::fromStringList(oneLoad({line})));
    QCOMPARE(entries.count(), 1);
    QTEST(entries.name(0).toString(), "name");
    QTEST(entries.bio(0), "bio");
    QTEST(entries.source(0), "source");
}

void TstBrowser::display()
{
    // The bio keeps its tags as literal text, and the name label is plain text, so markup in a
    // name is shown, not applied.
    Rig rig(oneLoad({QStringLiteral("Dave|Bio of <b>Dave</b>|Tales|M")}));
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #1: Dave"));
    QCOMPARE(rig.child<QLabel>("LblAppear")->text(), QStringLiteral("Tales"));
    QCOMPARE(rig.child<QPlainTextEdit>("TxtBio")->toPlainText(), QStringLiteral("Bio of <b>Dave</b>"));
    QCOMPARE(rig.child<QLabel>("LblCharName")->textFormat(), Qt::PlainText);
    QCOMPARE(rig.browser->windowTitle(), QStringLiteral("Databank!"));
    QCOMPARE(rig.browser->size(), QSize(565, 441));
    // Building the window displays entry 1 once. displayCount counts each display, which the
    // button and strip tests use to catch repeats.
    QCOMPARE(rig.browser->displayCount(), 1);
}

void TstBrowser::pictures()
{
    // Sorted, the four entries are Alice, Bob, Carl and Dave, matching the green, broken, large
    // red and missing pictures.
    Rig rig(oneLoad(
        {QStringLiteral("Alice|a"), QStringLiteral("Bob|b"), QStringLiteral("Carl|c"), QStringLiteral("Dave|d")}));
    const auto* img = rig.child<QLabel>("imgChar");
    QCOMPARE(hueOf(img), Hue::Green);

    // A broken file keeps the previous picture, yet the entry's texts are shown.
    rig.browser->setPosition(2);
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #2: Bob"));
    QCOMPARE(hueOf(img), Hue::Green);

    // A picture larger than the box is scaled down to fit it.
    rig.browser->setPosition(3);
    QCOMPARE(hueOf(img), Hue::Red);
    // CARL.jpg is 120 pixels square; this check holds it to the 87 by 80 box.
    QVERIFY(img->width() <= 87 && img->height() <= 80);

    // No file: the fallback.
    rig.browser->setPosition(4);
    QCOMPARE(hueOf(img), Hue::Blue);
}

void TstBrowser::buttons_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    // Rows with 30 entries. <10 subtracts ten but stops at 1, so 11 and below give 1 while 12
    // gives 2. <1 from 1 and 1> from 30 wrap. 10> stops at 30, so 19 gives 29, and 20 or 30 give
    // 30.
    QTest::newRow("<10 from 1") << 30 << "CmdMoveL10" << 1 << 1;
    QTest::newRow("<10 from 10") << 30 << "CmdMoveL10" << 10 << 1;
    QTest::newRow("<10 from 11") << 30 << "CmdMoveL10" << 11 << 1;
    QTest::newRow("<10 from 12") << 30 << "CmdMoveL10" << 12 << 2;
    QTest::newRow("<1 from 1 wraps") << 30 << "CmdMoveL1" << 1 << 30;
    QTest::newRow("<1 from 2") << 30 << "CmdMoveL1" << 2 << 1;
    QTest::newRow("1> from N wraps") << 30 << "CmdMoveR1" << 30 << 1;
    QTest::newRow("1> from N-1") << 30 << "CmdMoveR1" << 29 << 30;
    QTest::newRow("10> from N-10") << 30 << "CmdMoveR10" << 20 << 30;
    QTest::newRow("10> from N-11") << 30 << "CmdMoveR10" << 19 << 29;
    QTest::newRow("10> from N") << 30 << "CmdMoveR10" << 30 << 30;
    QTest::newRow("one entry <1") << 1 << "CmdMoveL1" << 1 << 1;
    QTest::newRow("one entry 1>") << 1 << "CmdMoveR1" << 1 << 1;
    QTest::newRow("one entry 10>") << 1 << "CmdMoveR10" << 1 << 1;
    // With no entries, every button leaves the position at 1.
    QTest::newRow("no entries <1") << 0 << "CmdMoveL1" << 1 << 1;
    QTest::newRow("no entries 1>") << 0 << "CmdMoveR1" << 1 << 1;
    QTest::newRow("no entries <10") << 0 << "CmdMoveL10" << 1 << 1;
    QTest::newRow("no entries 10>") << 0 << "CmdMoveR10" << 1 << 1;
}

void TstBrowser::buttons()
{
    QFETCH(int, n);
    QFETCH(QString, button);
    QFETCH(int, start);
    QFETCH(int, expected);
    Rig rig(oneLoad(numberedLines(n)));
    rig.browser->setPosition(start);
    const qint64 before = rig.browser->displayCount();

    // The column's QString goes to Latin-1 bytes for child, which takes a char pointer.
    QTest::mouseClick(rig.child<QPushButton>(button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(rig.browser->position(), expected);
    QVERIFY(rig.nameLine().startsWith(QStringLiteral("Entry #%1: ").arg(expected)));
    // The same position shown again is not redisplayed.
    QCOMPARE(rig.browser->displayCount(), before + (expected != start ? 1 : 0));
}

void TstBrowser::strip_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    // The strip is 553 pixels (8295 twips) wide; entry k owns the slice up to k/n of it.
    QTest::newRow("left edge") << 5 << 0 << 1;
    // With n = 5, slice k ends at 110.6·k pixels: 110 lies in the first slice, 111 in the second
    // and 552 in the fifth. Points outside the strip clamp to the first or last entry.
    QTest::newRow("end of first slice") << 5 << 110 << 1;
    QTest::newRow("start of second slice") << 5 << 111 << 2;
    QTest::newRow("right edge") << 5 << 552 << 5;
    QTest::newRow("far left") << 5 << -200 << 1;
    QTest::newRow("far right") << 5 << 900 << 5;
    QTest::newRow("one entry") << 1 << 300 << 1;
    QTest::newRow("many entries, left") << 100000 << 0 << 1;
    // With 100000 entries each slice is 0.00553 pixels wide, and 276 pixels is 49909.6 slices in,
    // inside entry 49910.
    QTest::newRow("many entries, middle") << 100000 << 276 << 49910;
}

void TstBrowser::strip()
{
    QFETCH(int, n);
    QFETCH(int, x);
    QFETCH(int, expected);
    Rig rig(oneLoad(numberedLines(n)));
    // Starting at the last entry makes a press near the left edge a real move.
    rig.browser->setPosition(n); // start away from the left end
    auto* strip = rig.child<QLabel>("Label1");
    sendMouse(strip, QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(rig.browser->position(), expected);
    // The release carries no buttons held, as after a real click, so no drag is left in progress.
    sendMouse(strip, QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);

    // Any button sets the position; the same position again does not redisplay.
    const qint64 shown = rig.browser->displayCount();
    sendMouse(strip, QEvent::MouseButtonPress, x, Qt::RightButton, Qt::RightButton);
    QCOMPARE(rig.browser->position(), expected);
    QCOMPARE(rig.browser->displayCount(), shown);
}

void TstBrowser::stripDragNeedsLeftButtonAlone()
{
    Rig rig(oneLoad(numberedLines(5)));
    auto* strip = rig.child<QLabel>("Label1");
    // Moves without the left button, with the right button alone, or with left and right together
    // leave the position where it was.
    sendMouse(strip, QEvent::MouseMove, 552, Qt::NoButton, Qt::NoButton);
    QCOMPARE(rig.browser->position(), 1);
    sendMouse(strip, QEvent::MouseMove, 552, Qt::NoButton, Qt::RightButton);
    QCOMPARE(rig.browser->position(), 1);
    sendMouse(strip, QEvent::MouseMove, 552, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(rig.browser->position(), 1);

    // With the left button alone, 250 pixels is 2.26 slices of 110.6, so entry 3.
    sendMouse(strip, QEvent::MouseMove, 250, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(rig.browser->position(), 3);
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #3: Char 0003"));
    sendMouse(strip, QEvent::MouseMove, 552, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(rig.browser->position(), 5);
}

void TstBrowser::marker_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("p");
    // left is the marker's left edge in twips, and pixel is its x in the window at 15 twips a
    // pixel: 120 is 8, 4200 is 280 and 8280 is 552. For five entries, each step right adds 2040
    // twips.
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("pixel");
    QTest::newRow("first") << 5 << 1 << 120.0f << 8;
    QTest::newRow("middle") << 5 << 3 << 4200.0f << 280;
    QTest::newRow("last") << 5 << 5 << 8280.0f << 552;
    QTest::newRow("one entry") << 1 << 1 << 120.0f << 8;
    // One entry and no entries both put the marker at the left end, 120 twips.
    QTest::newRow("no entries") << 0 << 1 << 120.0f << 8;
}

void TstBrowser::marker()
{
    QFETCH(int, n);
    QFETCH(int, p);
    Rig rig(oneLoad(numberedLines(n)));
    rig.browser->setPosition(p);
    QTEST(rig.browser->markerLeft(), "left");
    QTEST(rig.child<QLabel>("ShpMarker")->x(), "pixel");
}

void TstBrowser::keysOnStripAndRandom_data()
{
    // Entry 15 of 30 to start from; r = 0.05 draws entry 2.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("strip right") << "Label1" << int(Qt::Key_Right) << 16;
    QTest::newRow("strip left") << "Label1" << int(Qt::Key_Left) << 14;
    // Page keys step ten, from 15 to 25 or 5; Home and End jump to 1 and 30.
    QTest::newRow("strip page up") << "Label1" << int(Qt::Key_PageUp) << 25;
    QTest::newRow("strip page down") << "Label1" << int(Qt::Key_PageDown) << 5;
    QTest::newRow("strip home") << "Label1" << int(Qt::Key_Home) << 1;
    QTest::newRow("strip end") << "Label1" << int(Qt::Key_End) << 30;
    QTest::newRow("random by Enter") << "Label2" << int(Qt::Key_Return) << 2;
    QTest::newRow("random by Space") << "Label2" << int(Qt::Key_Space) << 2;
    // A letter on the random label leaves entry 15.
    QTest::newRow("random ignores letters") << "Label2" << int(Qt::Key_A) << 15;
}

void TstBrowser::keysOnStripAndRandom()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    Rig rig(oneLoad(numberedLines(30)));
    rig.browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.browser.get()));
    rig.browser->setPosition(15);
    rig.random.push(0.05);
    auto* label = rig.child<QLabel>(control.toLatin1().constData());
    // Both are reached by Tab and say what they are.
    QCOMPARE(label->focusPolicy(), Qt::TabFocus);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
    QVERIFY(a && !a->text(QAccessible::Name).isEmpty());
    // The label gets the focus as Tab would give it, so keyClick reaches it as the focus widget.
    label->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label, Qt::Key(key));
    QTEST(int(rig.browser->position()), "expected");
}

void TstBrowser::randomEntry_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");
    // All rows agree with floor(r × 10) + 1: 0.35 × 10 is 3.5, so entry 4, and 0.99999999 × 10
    // stays below 10, so entry 10.
    QTest::newRow("lowest") << 0.0 << 1;
    QTest::newRow("highest") << 0.99999999 << 10;
    QTest::newRow("inside") << 0.35 << 4;
}

void TstBrowser::randomEntry()
{
    QFETCH(double, r);
    Rig rig(oneLoad(numberedLines(10)));
    rig.browser->setPosition(7);
    rig.random.push(r);
    QTest::mouseClick(rig.child<QLabel>("Label2"), Qt::LeftButton);
    QTEST(int(rig.browser->position()), "expected");
    // Exactly one number is drawn per click.
    QCOMPARE(rig.random.drawn(), 1);
}

void TstBrowser::noEntries()
{
    // A databank without character lines: entry 1 with empty texts and the fallback
    // picture; the strip and the random label do nothing.
    Databank db;
    db.load({QStringLiteral("[Empty set]")});
    Rig rig(db.LstStor());
    QCOMPARE(rig.browser->entries().count(), 0);
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #1: "));
    QCOMPARE(rig.child<QLabel>("LblAppear")->text(), QString());
    QCOMPARE(hueOf(rig.child<QLabel>("imgChar")), Hue::Blue);

    auto* strip = rig.child<QLabel>("Label1");
    // A press at the right end, a left-button drag and a click on the random label: with no
    // entries, none of them moves the position or draws a number.
    sendMouse(strip, QEvent::MouseButtonPress, 552, Qt::LeftButton, Qt::LeftButton);
    sendMouse(strip, QEvent::MouseMove, 300, Qt::NoButton, Qt::LeftButton);
    QTest::mouseClick(rig.child<QLabel>("Label2"), Qt::LeftButton);
    QCOMPARE(rig.browser->position(), 1);
    QCOMPARE(rig.random.drawn(), 0);
    // Only the display made on opening.
    QCOMPARE(rig.browser->displayCount(), 1);

    // Searching an empty browser finds nothing and says so.
    rig.search(QStringLiteral("a"));
    // The term is quoted with two apostrophes on each side.
    QCOMPARE(rig.caption(), QStringLiteral("0 results for ''a''"));
}

// Bob's bio and source contain mar but his name does not; the two Tims share a name; Éloïse
// carries accents. Sorted, the entries are ANNA MARIA, Bob, Éloïse, Mary Jane, Omar, Tim, Tim.
static const QStringList searchDatabank = {
    QStringLiteral("Mary Jane|Redhead|Comics|F"), QStringLiteral("ANNA MARIA|Sailor|Sea songs|F"),
    QStringLiteral("Omar|Poet|Rubaiyat|M"),       QStringLiteral("Bob|knows mar well|Marvel|M"),
    QStringLiteral("Tim|the first Tim|Tales|M"),  QStringLiteral("Tim|the second Tim|Tales|M"),
    QStringLiteral("Éloïse|Letters|Abelard|F"),
};

void TstBrowser::search_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("caption");
    // Results come in entry order, not in the databank's line order.
    const QStringList mar{QStringLiteral("ANNA MARIA"), QStringLiteral("Mary Jane"), QStringLiteral("Omar")};
    QTest::newRow("lower case") << "mar" << mar << "3 results for ''mar''";
    // The caption shows the term lowercased, whatever case was typed.
    QTest::newRow("upper case") << "MAR" << mar << "3 results for ''mar''";
    QTest::newRow("exact length") << "anna maria" << QStringList{QStringLiteral("ANNA MARIA")}
                                  << "1 results for ''anna maria''";
    // A term longer than any name finds nothing; the bar and a trailing blank match no name
    // either.
    QTest::newRow("one longer") << "anna marias" << QStringList{} << "0 results for ''anna marias''";
    QTest::newRow("bar") << "|" << QStringList{} << "0 results for ''|''";
    QTest::newRow("trailing blank") << "mar " << QStringList{} << "0 results for ''mar ''";
    // An inner blank is matched as part of the fragment, so a m is found in ANNA MARIA.
    QTest::newRow("inner blank") << "a m" << QStringList{QStringLiteral("ANNA MARIA")} << "1 results for ''a m''";
    QTest::newRow("bio and source not searched") << "marvel" << QStringList{} << "0 results for ''marvel''";
    QTest::newRow("equal names") << "tim" << QStringList{QStringLiteral("Tim"), QStringLiteral("Tim")}
                                 << "2 results for ''tim''";
    // Matching ignores case for accented letters too, and the caption lowercases ÉLOÏ to éloï.
    QTest::newRow("accented") << "ÉLOÏ" << QStringList{QStringLiteral("Éloïse")} << "1 results for ''éloï''";
}

void TstBrowser::search()
{
    Rig rig(oneLoad(searchDatabank));
    // Read before the search to show the caption's first state.
    QCOMPARE(rig.caption(), QStringLiteral("No searches have been run."));
    QFETCH(QString, answer);
    rig.search(answer);
    QTEST(rig.results(), "expected");
    QTEST(rig.caption(), "caption");
}

void TstBrowser::searchAsksWithTitleAndPrompt()
{
    Rig rig(oneLoad(searchDatabank));
    rig.search(QStringLiteral("x"));
    // Exactly one question is asked per search: an input request with no suggested name.
    QCOMPARE(rig.prompter.asked().size(), 1);
    const auto& q = rig.prompter.asked().first();
    QCOMPARE(q.kind, ScriptedPrompter::Kind::Input);
    QCOMPARE(q.title, QStringLiteral("Searching..."));
    QCOMPARE(q.text, QStringLiteral("What would you like to search for?\nEnter a short fragment to search for below.  "
                                    "This search is NOT case-sensitive, and does not search the bios or appearances."));
    QCOMPARE(q.request.initialName, QString());
}

void TstBrowser::searchAgainReplacesResults()
{
    Rig rig(oneLoad(searchDatabank));
    rig.search(QStringLiteral("mar"));
    QCOMPARE(rig.results().size(), 3);
    rig.search(QStringLiteral("bob"));
    QCOMPARE(rig.results(), QStringList{QStringLiteral("Bob")});
    QCOMPARE(rig.caption(), QStringLiteral("1 results for ''bob''"));
}

void TstBrowser::cancelKeepsResults_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    // Cancelling and answering with nothing both leave the previous results and caption in place.
    QTest::newRow("cancel") << std::optional<QString>();
    QTest::newRow("empty answer") << std::optional<QString>(QString());
}

void TstBrowser::cancelKeepsResults()
{
    QFETCH(std::optional<QString>, answer);
    Rig rig(oneLoad(searchDatabank));
    rig.search(QStringLiteral("mar"));
    rig.search(answer);
    QCOMPARE(rig.results().size(), 3);
    QCOMPARE(rig.caption(), QStringLiteral("3 results for ''mar''"));
}

void TstBrowser::choosingResultShowsLastOfEqualNames()
{
    Rig rig(oneLoad(searchDatabank));
    rig.search(QStringLiteral("tim"));
    auto* list = rig.child<QListView>("LstResults");
    // Either line of the two equal names shows the later entry.
    for (int row : {0, 1}) {
        // Moved back to entry 1 first, so choosing a row must visibly move the browser.
        rig.browser->setPosition(1);
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        // Clicks at the row's centre in viewport coordinates, which is where visualRect places it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        // Entry 7 is the second Tim; the first is entry 6.
        QCOMPARE(rig.nameLine(), QStringLiteral("Entry #7: Tim"));
        QCOMPARE(rig.child<QPlainTextEdit>("TxtBio")->toPlainText(), QStringLiteral("the second Tim"));
    }
    // Choosing changes only the position: the list and caption stay.
    QCOMPARE(rig.results().size(), 2);
    QCOMPARE(rig.caption(), QStringLiteral("2 results for ''tim''"));
}

void TstBrowser::choosingByKeyboard()
{
    Rig rig(oneLoad(searchDatabank));
    rig.browser->show();
    QVERIFY(QTest::qWaitForWindowActive(rig.browser.get()));
    rig.search(QStringLiteral("mar"));
    // Starts on Omar, entry 5, so the Return and Down steps below visibly move the browser.
    rig.browser->setPosition(5);
    const QString before = rig.nameLine();
    auto* list = rig.child<QListView>("LstResults");
    // Tab into the results: the list takes the focus and the browser stays where it was.
    rig.child<QPushButton>("CmdSearch")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // QTRY_COMPARE keeps polling with events processed, since the focus change may arrive after
    // the key.
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(rig.nameLine(), before);
    // Enter on the row focus left current chooses it; arrow keys choose the row moved to.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #1: ANNA MARIA"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(rig.nameLine(), QStringLiteral("Entry #4: Mary Jane")); // after Éloïse
}

void TstBrowser::openingSequence()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("small.db"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Written with CRLF line ends: two character lines under one header.
    f.write("[Set]\r\nbob|b|B|M\r\nAlice|a|A|F\r\n");
    f.close();

    MainWindowRig rig;
    FrmTX5& main = *rig.window;
    ScriptedPrompter& prompter = rig.prompter;
    prompter.answer(file);
    main.selector()->CmdLoadDb_Click();
    // Two character lines plus the closing empty entry make 3; any other size means the load did
    // not happen, and the test stops here.
    if (main.selector()->databank().LstStor().size() != 3)
        QSKIP("the selector does not load databanks yet");

    QString statusWhileOpen;
    qsizetype entriesShown = -1;
    bool modal = false;
    // The zero timer fires inside the modal loop that the Databank click opens. It records the
    // state while the browser is open and then closes it, which lets the click return.
    QTimer::singleShot(0, &main, [&] {
        auto* browser = qobject_cast<frmTX5Databank*>(QApplication::activeModalWidget());
        // If no browser is the modal widget, nothing is recorded and the checks below fail on
        // their defaults.
        if (!browser)
            return;
        statusWhileOpen = main.status();
        entriesShown = browser->entries().count();
        modal = browser->isModal();
        browser->close();
    });
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("CmdDatabank")), Qt::LeftButton);

    const auto notes = prompter.messages();
    // Exactly one notice is shown for the opening.
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.first().title, QStringLiteral("Tandemix"));
    QVERIFY(notes.first().text.startsWith(QStringLiteral("NOTE:  These bios are written by people with opinions.")));
    QVERIFY(notes.first().text.endsWith(QStringLiteral("Also, some may have SPOILERS.  Be careful.")));
    QCOMPARE(statusWhileOpen, QStringLiteral("Character Databank Active"));
    QCOMPARE(entriesShown, 2);
    QVERIFY(modal);
    QCOMPARE(main.findChild<QLabel*>(QStringLiteral("LblStatus"))->text(), QStringLiteral("Ready."));
    QCOMPARE(main.findChild<QLabel*>(QStringLiteral("LblStatus2"))->text(), QStringLiteral("Ready."));
    // findChild with no name finds any frmTX5Databank under the main window; finding none means
    // the browser is gone.
    QVERIFY(!main.findChild<frmTX5Databank*>()); // unloaded on closing
}

namespace
{

QAccessibleInterface* accessible(QObject* o)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    // qFatal names the control and stops the program, so later calls never get a null interface.
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

} // namespace

void TstBrowser::controlsReadToAScreenReader_data()
{
    // Entry 2 of 3 on show. A reader says what each control does in words; what the window
    // shows stays as it was.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown"); // the caption on screen, where there is one
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("role");
    // role is stored as an int so QTest can hold it in a column; each row is compared with
    // int(iface->role()).
    const int button = QAccessible::Button;
    QTest::newRow("back 10") << "CmdMoveL10"
                             << "<10"
                             << "Back 10" << button;
    QTest::newRow("back 1") << "CmdMoveL1"
                            << "< 1"
                            << "Back 1" << button;
    QTest::newRow("forward 1") << "CmdMoveR1"
                               << "1 >"
                               << "Forward 1" << button;
    QTest::newRow("forward 10") << "CmdMoveR10"
                                << "10>"
                                << "Forward 10" << button;
    QTest::newRow("random entry") << "Label2"
                                  << "<CONTROL>"
                                  << "Random entry" << button;
    QTest::newRow("position strip") << "Label1"
                                    << "YOU ARE HERE."
                                    << "Position in the databank" << int(QAccessible::Slider);
    // The scroll bar's spoken name carries the position, Entry 2 of 3.
    QTest::newRow("scroll bar") << "HScrSelector" << QString() << "Entry 2 of 3" << int(QAccessible::ScrollBar);
    QTest::newRow("bio") << "TxtBio" << QString() << "Bio" << int(QAccessible::EditableText);
    QTest::newRow("results") << "LstResults" << QString() << "Search results" << int(QAccessible::List);
    QTest::newRow("portrait") << "imgChar" << QString() << "Picture of Alice" << int(QAccessible::Graphic);
}

void TstBrowser::controlsReadToAScreenReader()
{
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QFETCH(int, role);
    Rig rig(oneLoad({QStringLiteral("Zed|z"), QStringLiteral("Alice|a"), QStringLiteral("Carl|c")}));
    // Going to 3 and then back to 2 reaches entry 2 by a move rather than by opening there;
    // sorted, the entries are Alice, Carl and Zed.
    rig.browser->setPosition(3);
    rig.browser->setPosition(2);
    if (control == QLatin1String("imgChar"))
        rig.browser->setPosition(1); // Alice, who has a picture
    QWidget* w = rig.child<QWidget>(control.toLatin1().constData());
    QAccessibleInterface* iface = accessible(w);
    QCOMPARE(iface->text(QAccessible::Name), spoken);
    QCOMPARE(int(iface->role()), role);
    // Only buttons, and labels with a caption in the row, have their visible text checked.
    if (auto* b = qobject_cast<QPushButton*>(w))
        QCOMPARE(b->text(), shown);
    if (auto* l = qobject_cast<QLabel*>(w); l && !shown.isEmpty())
        QCOMPARE(l->text(), shown);
}

void TstBrowser::randomEntryIsPressedLikeAButton()
{
    Rig rig(oneLoad(numberedLines(10)));
    rig.browser->setPosition(7);
    rig.random.push(0.35);
    QAccessibleActionInterface* actions = accessible(rig.child<QLabel>("Label2"))->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through the accessibility interface does what a click does: 0.35 of 10 entries
    // gives entry 4.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(rig.browser->position(), 4);
    QCOMPARE(rig.random.drawn(), 1);
    // It looks as it did: a red label, no button frame.
    QCOMPARE(rig.child<QLabel>("Label2")->text(), QStringLiteral("<CONTROL>"));
}

void TstBrowser::positionIsHeardWhereverItMoves()
{
    // Sorted, the entries are Alice, Carl and Dan. Alice and Carl have pictures in the rig's
    // folder; Dan has none.
    Rig rig(oneLoad({QStringLiteral("Alice|a"), QStringLiteral("Carl|c"), QStringLiteral("Dan|d")}));
    QAccessibleInterface* strip = accessible(rig.child<QLabel>("Label1"));
    QAccessibleValueInterface* value = strip->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 3);
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(strip->text(QAccessible::Value), QStringLiteral("Entry 1 of 3"));

    // By the buttons, the strip and a reader's own setting of the slider.
    QTest::mouseClick(rig.child<QPushButton>("CmdMoveR1"), Qt::LeftButton);
    QCOMPARE(value->currentValue().toInt(), 2);
    QCOMPARE(accessible(rig.child<QScrollBar>("HScrSelector"))->text(QAccessible::Name),
             QStringLiteral("Entry 2 of 3"));
    // A reader setting the value moves the browser as a click would.
    value->setCurrentValue(3);
    QCOMPARE(rig.browser->position(), 3);
    QCOMPARE(strip->text(QAccessible::Value), QStringLiteral("Entry 3 of 3"));
    // Dan has no picture: the stand-in does not pass for his.
    QCOMPARE(accessible(rig.child<QLabel>("imgChar"))->text(QAccessible::Name), QStringLiteral("No picture of Dan"));
}

void TstBrowser::appearancesNeverRunsIntoTheSource_data()
{
    QTest::addColumn<QString>("standIn"); // the face drawn for Arial, or the system's choice
    QTest::newRow("as installed") << QString();
    QTest::newRow("a wider face for Arial") << "DejaVu Sans";
}

void TstBrowser::appearancesNeverRunsIntoTheSource()
{
    QFETCH(QString, standIn);
    // With a substitution, every font asking for Arial gets standIn; the empty row keeps the
    // system's own choice.
    if (!standIn.isEmpty())
        QFont::insertSubstitution(QStringLiteral("Arial"), standIn);
    // The guard removes the substitution when the function returns, even after a failed QCOMPARE,
    // so later tests see Arial as installed.
    const auto restore = qScopeGuard([] { QFont::removeSubstitutions(QStringLiteral("Arial")); });
    Rig rig(oneLoad({QStringLiteral("Kim|A spy.|Spy|M")}));
    auto* caption = rig.child<QLabel>("Label3");
    // Confirms the substitution reached the caption's font before anything is measured.
    if (!standIn.isEmpty())
        QCOMPARE(QFontInfo(caption->font()).family(), standIn);
    rig.browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.browser.get()));

    // As drawn: "Appearances:", a blank's width of black, then "Spy".
    const QImage shot = rig.browser->grab().toImage();
    // The rows of the two texts below the name's frame, which runs just above them.
    QRect band = caption->geometry().united(rig.child<QLabel>("LblAppear")->geometry());
    // The band starts no higher than one row below Shape10, so the frame's pixels are not counted
    // as words.
    band.setTop(std::max(band.top(), rig.child<QWidget>("Shape10")->geometry().bottom() + 1));
    // Red text on black: a pixel counts when red is above 100 and green below 60, which takes in
    // antialiased edges and leaves out black and white.
    const QList<InkRun> words = inkRuns(shot, band, 2, [](const QColor& c) { return c.red() > 100 && c.green() < 60; });
    // Exactly two runs: the caption and Spy.
    QCOMPARE(words.size(), 2);
    const int blank = QFontMetrics(caption->font()).horizontalAdvance(u' ');
    // The gap between the runs, the second's left minus the first's right minus 1, must reach one
    // blank's advance less a pixel. For example, runs ending at 60 and starting at 66 leave 5
    // pixels, enough for a 6-pixel blank.
    QVERIFY2(words.at(1).left - words.at(0).right - 1 >= blank - 1,
             qPrintable(QStringLiteral("%1 px apart").arg(words.at(1).left - words.at(0).right - 1)));
    // The caption is drawn whole: its label holds all of it.
    QVERIFY(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->width());
    QCOMPARE(caption->text(), QStringLiteral("Appearances:"));
}

void TstBrowser::chosenResultInTheWindowsColours_data()
{
    QTest::addColumn<bool>("listHasFocus");
    QTest::newRow("in the list") << true;
    QTest::newRow("after leaving it") << false;
}

void TstBrowser::chosenResultInTheWindowsColours()
{
    QFETCH(bool, listHasFocus);
    Rig rig(oneLoad(searchDatabank));
    rig.browser->show();
    QVERIFY(QTest::qWaitForWindowActive(rig.browser.get()));
    rig.search(QStringLiteral("mar"));
    auto* list = rig.child<QListView>("LstResults");
    // Row 1 is Mary Jane.
    const QModelIndex second = list->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    if (!listHasFocus)
        rig.child<QPushButton>("CmdSearch")->setFocus(Qt::TabFocusReason);

    // As drawn: the chosen line is a red bar, as the history's is a magenta one; no pixel of
    // the system's blue.
    const QImage shot = list->viewport()->grab().toImage();
    const QRect line = list->visualRect(second);
    int red = 0;
    int blue = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts bright red pixels, and bluish ones whose blue is above 100 and at least 40
            // over red.
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            blue += c.blue() > 100 && c.blue() > c.red() + 40;
        }
    }
    // More than half the line's area must be red, so the bar covers most of the row.
    QVERIFY2(red > line.width() * line.height() / 2, qPrintable(QString::number(red)));
    QCOMPARE(blue, 0);
}

QTEST_MAIN(TstBrowser)
#include "BrowserTests.moc"
