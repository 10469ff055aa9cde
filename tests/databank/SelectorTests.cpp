// The selector window driven through its controls: loading, the set lists, the filters,
// Select ALL / None, the double-click into the bio window, and how it closes.
#include "ScriptedPrompter.h"
#include "databank/FrmBioBank.h"
#include "databank/FrmDatabankCheck.h"
#include "databank/frmSelektor.h"
#include "platform/DataPaths.h"
#include "platform/PictureStore.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sys/resource.h>

namespace
{

// A databank of one-letter lines: small on disk, large once loaded.
QString writeShortLines(const QTemporaryDir& dir, int lines)
{
    // The file is created inside the caller's QTemporaryDir, so the caller must keep that
    // directory alive until the load or check that reads it has finished.
    const QString path = dir.filePath(QStringLiteral("short.db"));
    QFile f(path);
    // If the file cannot be created, an empty path is returned.
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QByteArray bytes = "[Letters]\n";
    // Each line takes two bytes, plus the ten-byte header, so the 16 spare bytes cover it; for
    // 3,000,000 lines that is 6,000,016 bytes reserved in one go instead of many regrowths.
    bytes.reserve(lines * 2 + 16);
    for (int i = 0; i < lines; ++i)
        bytes += "x\n";
    // The whole buffer goes out in one write, and QFile closes the file when it goes out of scope
    // at the return, so the data is on disk before the caller loads it.
    f.write(bytes);
    return path;
}

#if defined(__SANITIZE_ADDRESS__)
// The macro is defined in address-sanitized builds; keeping it as a constant lets the memory-limit
// test skip itself at run time instead of being compiled out.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// TANDEMIX_FIXTURES must be a string literal, because it is pasted onto another literal inside
// QStringLiteral.
QString fixture(const QString& name)
{
    return QStringLiteral(TANDEMIX_FIXTURES "/databank/") + name;
}

// Reads the display text of column 0 for every row in model order, so comparisons see the whole
// list, including rows that are scrolled out of view.
QStringList rowsOf(QListView* list)
{
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        out << list->model()->index(r, 0).data().toString();
    return out;
}

} // namespace

// QtTest runs each private slot as one test, calls init before and cleanup after each one, and
// feeds each slot ending in _data into the slot of the same name, once per row.
class TstSelector : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and before every data row, so each row starts from a fresh
    // window, databank and prompter.
    void init();
    void cleanup();

    void startsEmptyWithDesignedLayout_data();
    void startsEmptyWithDesignedLayout();
    void pairedControlsSayWhoseTheyAre_data();
    void pairedControlsSayWhoseTheyAre();
    void openDialogStartsInSamplesThenLastFolder();
    void clickingSetsTogglesAndRebuilds();
    void genderFilters_data();
    void genderFilters();
    void optionInEitherFrameRebuildsBoth();
    void selectAllEqualsClickingEverySet();
    void selectAllRebuildsBeforeWaitingEvents();
    void doubleClickOpensOneBio();
    void cancelChangesNothing();
    void unopenableFileKeepsDatabank_data();
    void unopenableFileKeepsDatabank();
    void readErrorPartWayGoesOnWithLinesRead();
    void badInput_data();
    void badInput();
    void hugeLineAndManyLines();
    void linesThatWouldNotFitAreRefused();
    void droppedFileLoads_data();
    void droppedFileLoads();
    void closeBoxHidesAndKeepsEverything();
    void checkDatabankFromMenu();
    void longCheckShowsProgressAndCancels();
    void longLoadShowsProgressAndCancelKeepsEverything();
    void selectorClosedDuringLoad();

private:
    // Valid only between init and cleanup, while m_window holds a window.
    frmSelektor& w() { return *m_window; }
    // The answer has to be queued before the click, because the click is what asks for a file and
    // takes the queued path.
    void load(const QString& path)
    {
        m_prompter.answer(path);
        click("CmdLoadDb");
    }
    void click(const char* button)
    {
        // A real mouse click at the button's centre, so the button reacts exactly as it would to a
        // user's click.
        QTest::mouseClick(w().findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // scrollTo comes first so that visualRect lies inside the viewport; for a row that is scrolled
    // away the rectangle would lie outside it and the click would miss.
    void clickRow(QListView* list, int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
    // A single click comes before the double-click, as with a real mouse, so the row is current
    // when the double-click arrives; no scrolling is done, so callers only use rows already in
    // view.
    void doubleClickRow(QListView* list, int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        const QPoint at = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // The label suffix is the side index, 0 for charset 1 and 1 for charset 2, as the
    // accessibility rows LblCount0 and LblCount1 show.
    QString countText(int n) { return w().findChild<QLabel*>(QStringLiteral("LblCount%1").arg(n))->text(); }

    // Holds the queued answers for file dialogs and the record of every question and message,
    // which tests read back through asked() and messages().
    ScriptedPrompter m_prompter;
    PictureStore m_pictures;
    // The window is given this databank in init and works on it; tests read it back through
    // w().databank().
    Databank m_databank;
    // Declared last, so it is destroyed before the prompter, pictures and databank it was given
    // and never outlives them.
    std::unique_ptr<frmSelektor> m_window;
};

void TstSelector::init()
{
    // Reset before the window is built, so answers, records and loaded data from an earlier test
    // never reach this one.
    m_prompter = ScriptedPrompter();
    m_databank = Databank();
    // The services hold pointers to the prompter and picture store; the middle service is null.
    m_window = std::make_unique<frmSelektor>(Services{&m_prompter, nullptr, &m_pictures}, m_databank);
    // The set and name lists' models keep the item-model contract through every test.
    for (const char* list : {"LstSet1", "LstChars1", "LstChars2"})
        new QAbstractItemModelTester(m_window->findChild<QListView*>(QLatin1String(list))->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, m_window.get());
    // The wait until the window is exposed ensures that layout and geometry are final before tests
    // compute visualRect and send clicks.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstSelector::cleanup()
{
    // Destroying the window also destroys the model testers, which init parented to it.
    m_window.reset();
}

void TstSelector::startsEmptyWithDesignedLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Twips divided by 15.
    QTest::newRow("LstSet1") << "LstSet1" << QRect(8, 24, 161, 94);
    QTest::newRow("LstSet2") << "LstSet2" << QRect(512, 24, 161, 94);
    QTest::newRow("LstChars1") << "LstChars1" << QRect(168, 24, 161, 95);
    QTest::newRow("LstChars2") << "LstChars2" << QRect(352, 24, 161, 95);
    QTest::newRow("FraGender1") << "FraGender1" << QRect(520, 120, 153, 89);
    QTest::newRow("OptFemale0") << "OptFemale0" << QRect(8, 40, 137, 16);
    QTest::newRow("CmdAll2") << "CmdAll2" << QRect(408, 136, 105, 25);
    QTest::newRow("CmdNone1") << "CmdNone1" << QRect(168, 160, 105, 25);
    QTest::newRow("CmdLoadDb") << "CmdLoadDb" << QRect(280, 144, 121, 41);
    QTest::newRow("CmdClose") << "CmdClose" << QRect(280, 192, 121, 17);
}

// The checks on the whole window after QTEST run again for every data row; each row checks a fresh
// window because init runs per row.
void TstSelector::startsEmptyWithDesignedLayout()
{
    QFETCH(QString, name);
    QWidget* control = w().findChild<QWidget*>(name);
    QVERIFY(control);
    QTEST(control->geometry(), "geometry");

    // The trailing space belongs to the expected title.
    QCOMPARE(w().windowTitle(), QStringLiteral("Tandemix Character Selector V2.1 "));
    QCOMPARE(w().size(), QSize(701, 216));
    // At start each side has Both! checked, empty set and name lists, and a count label with no
    // number; a number appears only after the first rebuild, as later tests show with "Total
    // Characters: 0".
    for (const CharsetSide side : kBothSides) {
        const int n = int(sideIndex(side));
        QCOMPARE(countText(n), QStringLiteral("Total Characters:"));
        QVERIFY(w().findChild<QRadioButton*>(QStringLiteral("OptBoth%1").arg(n))->isChecked());
        QCOMPARE(w().setList(side)->model()->rowCount(), 0);
        QCOMPARE(w().nameList(side)->model()->rowCount(), 0);
    }
    QCOMPARE(w().findChild<QPushButton*>(QStringLiteral("CmdLoadDb"))->text(), QStringLiteral("Load CharDB..."));
    QCOMPARE(w().findChild<QPushButton*>(QStringLiteral("CmdClose"))->text(), QStringLiteral("OK!"));
}

void TstSelector::pairedControlsSayWhoseTheyAre_data()
{
    // Both charsets have the same captions on screen; a reader hears which charset each is
    // of. The count follows every rebuild.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Select ALL 1") << "CmdAll1"
                                  << "Select ALL"
                                  << "Charset 1 Select ALL";
    QTest::newRow("Select ALL 2") << "CmdAll2"
                                  << "Select ALL"
                                  << "Charset 2 Select ALL";
    QTest::newRow("Select None 1") << "CmdNone1"
                                   << "Select None"
                                   << "Charset 1 Select None";
    QTest::newRow("Select None 2") << "CmdNone2"
                                   << "Select None"
                                   << "Charset 2 Select None";
    QTest::newRow("males 1") << "OptMale0"
                             << "Males only"
                             << "Charset 1 Males only";
    QTest::newRow("females 2") << "OptFemale1"
                               << "Females only"
                               << "Charset 2 Females only";
    QTest::newRow("both 2") << "OptBoth1"
                            << "Both!"
                            << "Charset 2 Both!";
    QTest::newRow("gender panel 1") << "FraGender0"
                                    << "Gender..."
                                    << "Charset 1 Gender...";
    QTest::newRow("gender panel 2") << "FraGender1"
                                    << "Gender..."
                                    << "Charset 2 Gender...";
    QTest::newRow("count 1 at start") << "LblCount0"
                                      << "Total Characters:"
                                      << "Charset 1 Total Characters:";
    QTest::newRow("count 2 after Select ALL") << "LblCount1"
                                              << "Total Characters: 7"
                                              << "Charset 2 Total Characters: 7";
}

// Only the last row, whose text ends in 7, needs a loaded databank: Select ALL on twosets.db gives
// 7 names, its two sets holding 3 and 4.
void TstSelector::pairedControlsSayWhoseTheyAre()
{
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    if (shown.endsWith(u'7')) {
        load(fixture(QStringLiteral("twosets.db")));
        click("CmdAll2");
    }
    // The local name w hides the member function w(), so the window is reached through this.
    QWidget* w = this->w().findChild<QWidget*>(control);
    QVERIFY(w);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(iface->text(QAccessible::Name), spoken);
    // Push and radio buttons are both QAbstractButton; labels show text; anything else in the
    // table is a gender group box, whose caption is its title.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(button->text(), shown);
    else if (auto* label = qobject_cast<QLabel*>(w))
        QCOMPARE(label->text(), shown);
    else
        QCOMPARE(qobject_cast<QGroupBox*>(w)->title(), shown);
}

void TstSelector::openDialogStartsInSamplesThenLastFolder()
{
    // The spy counts databankLoaded emissions, one per finished load.
    QSignalSpy loaded(&w(), &frmSelektor::databankLoaded);
    load(fixture(QStringLiteral("twosets.db")));
    QCOMPARE(loaded.count(), 1);
    // A successful load asks exactly one question, the open dialog, and shows no message.
    QCOMPARE(m_prompter.asked().size(), 1);
    const auto& first = m_prompter.asked().at(0);
    QCOMPARE(first.kind, ScriptedPrompter::Kind::Open);
    QCOMPARE(first.title, QStringLiteral("Open Character Databank"));
    QCOMPARE(first.request.filter, QStringLiteral("(*.db) Database file | *.db"));
    // The first dialog starts in the samples folder.
    QCOMPARE(first.request.directory, DataPaths::samplesFolder());
    QVERIFY(!first.request.directory.isEmpty());
    // Pictures are also looked for beside the databank.
    QVERIFY(m_pictures.imageFolders().contains(QStringLiteral(TANDEMIX_FIXTURES "/databank/images")));

    // The second dialog starts in the folder of the file loaded before it.
    load(fixture(QStringLiteral("another.db")));
    QCOMPARE(m_prompter.asked().at(1).request.directory, QStringLiteral(TANDEMIX_FIXTURES "/databank"));
    QCOMPARE(loaded.count(), 2);
}

void TstSelector::clickingSetsTogglesAndRebuilds()
{
    load(fixture(QStringLiteral("twosets.db")));
    // Set headers keep their file order, Sea Tales before Forest Tales, and are not sorted.
    QCOMPARE(rowsOf(w().setList(CharsetSide::One)),
             (QStringList{QStringLiteral("[Sea Tales]"), QStringLiteral("[Forest Tales]")}));
    // Both set lists are filled from the same databank.
    QCOMPARE(rowsOf(w().setList(CharsetSide::Two)), rowsOf(w().setList(CharsetSide::One)));

    // Row 0 is Sea Tales, whose three names sort without regard to case.
    clickRow(w().setList(CharsetSide::One), 0);
    QCOMPARE(rowsOf(w().nameList(CharsetSide::One)),
             (QStringList{QStringLiteral("ariel"), QStringLiteral("Moby Dick"), QStringLiteral("Nemo")}));
    QCOMPARE(countText(0), QStringLiteral("Total Characters: 3"));

    // Both sets: one alphabetical list, lower case among upper, duplicates kept.
    clickRow(w().setList(CharsetSide::One), 1);
    QCOMPARE(rowsOf(w().nameList(CharsetSide::One)),
             (QStringList{QStringLiteral("Alice"), QStringLiteral("ariel"), QStringLiteral("Bambi"),
                          QStringLiteral("Moby Dick"), QStringLiteral("Nemo"), QStringLiteral("Nemo"),
                          QStringLiteral("Zorro")}));
    // The charset's names are exactly the rows of the name list, in the same order.
    QCOMPARE(w().charset(CharsetSide::One).names(), rowsOf(w().nameList(CharsetSide::One)));
    // Index 4 is the first of the two Nemos; the whole source line is kept, trailing space
    // included.
    QCOMPARE(w().charset(CharsetSide::One).wholeLines().at(4),
             QStringLiteral("Nemo|Another Nemo, same name.|Forest Edition|F "));
    QCOMPARE(countText(0), QStringLiteral("Total Characters: 7"));

    // With Sea Tales deselected only Forest Tales remains, so its four names are the 7 minus Sea
    // Tales' 3.
    clickRow(w().setList(CharsetSide::One), 0); // a second click deselects
    QCOMPARE(rowsOf(w().nameList(CharsetSide::One)), (QStringList{QStringLiteral("Alice"), QStringLiteral("Bambi"),
                                                                  QStringLiteral("Nemo"), QStringLiteral("Zorro")}));
    // Charset 2's label still has no number, because nothing has rebuilt it yet.
    QCOMPARE(countText(1), QStringLiteral("Total Characters:")); // charset 2 untouched

    // The same set may serve both charsets.
    clickRow(w().setList(CharsetSide::Two), 1);
    QCOMPARE(w().charset(CharsetSide::Two).wholeLines(), w().charset(CharsetSide::One).wholeLines());
}

void TstSelector::genderFilters_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("names");

    // The letter at the very end of the line decides; anything but M or F passes both filters.
    QTest::newRow("Males only") << "OptMale"
                                << QStringList{QStringLiteral("Bambi"), QStringLiteral("Moby Dick"),
                                               QStringLiteral("Nemo"), QStringLiteral("Nemo"), QStringLiteral("Zorro")};
    // Worked through: the Forest Tales Nemo line ends in "F " with a space, so it passes both
    // filters; the other Nemo is male, and Moby Dick also passes both, so 5 males plus 4 females
    // count 9 entries for 7 characters.
    QTest::newRow("Females only") << "OptFemale"
                                  << QStringList{QStringLiteral("Alice"), QStringLiteral("ariel"),
                                                 QStringLiteral("Moby Dick"), QStringLiteral("Nemo")};
    QTest::newRow("Both!") << "OptBoth"
                           << QStringList{QStringLiteral("Alice"),     QStringLiteral("ariel"), QStringLiteral("Bambi"),
                                          QStringLiteral("Moby Dick"), QStringLiteral("Nemo"),  QStringLiteral("Nemo"),
                                          QStringLiteral("Zorro")};
}

// Every row runs on both sides: Select ALL for that side, then the radio button whose name ends in
// the side index.
void TstSelector::genderFilters()
{
    QFETCH(QString, option);
    load(fixture(QStringLiteral("twosets.db")));
    for (const CharsetSide side : kBothSides) {
        click(side == CharsetSide::One ? "CmdAll1" : "CmdAll2");
        QTest::mouseClick(w().findChild<QRadioButton*>(option + QString::number(sideIndex(side))), Qt::LeftButton);
        QTEST(rowsOf(w().nameList(side)), "names");
        // The filter reported by the window must match the option clicked.
        QCOMPARE(w().filter(side), option == u"OptMale"     ? GenderFilter::Males
                                   : option == u"OptFemale" ? GenderFilter::Females
                                                            : GenderFilter::Both);
    }
}

void TstSelector::optionInEitherFrameRebuildsBoth()
{
    load(fixture(QStringLiteral("twosets.db")));
    // Sea Tales alone gives 3 characters.
    clickRow(w().setList(CharsetSide::One), 0);
    QCOMPARE(w().charset(CharsetSide::One).size(), 3);

    // A new load replaces the set lists but leaves the charsets as they were built.
    load(fixture(QStringLiteral("another.db")));
    QCOMPARE(rowsOf(w().setList(CharsetSide::One)), QStringList{QStringLiteral("[Myths]")});
    // The new load leaves no set selected.
    QVERIFY(w().setList(CharsetSide::One)->selectionModel()->selection().isEmpty());
    QCOMPARE(rowsOf(w().nameList(CharsetSide::One)),
             (QStringList{QStringLiteral("ariel"), QStringLiteral("Moby Dick"), QStringLiteral("Nemo")}));
    QCOMPARE(countText(0), QStringLiteral("Total Characters: 3"));

    // Charset 2's frame rebuilds charset 1 too, from the new table and no selection.
    QTest::mouseClick(w().findChild<QRadioButton*>(QStringLiteral("OptFemale1")), Qt::LeftButton);
    // The rebuild now uses another.db with no set selected, so charset 1 becomes empty even though
    // its own option stayed at Both!.
    QCOMPARE(w().nameList(CharsetSide::One)->model()->rowCount(), 0);
    QCOMPARE(countText(0), QStringLiteral("Total Characters: 0"));
    QCOMPARE(countText(1), QStringLiteral("Total Characters: 0"));
    QVERIFY(w().findChild<QRadioButton*>(QStringLiteral("OptBoth0"))->isChecked());
}

// Builds a 120-set file in which Select ALL and one-by-one toggling must give identical charsets.
void TstSelector::selectAllEqualsClickingEverySet()
{
    // Sets in no particular order, so their characters interleave.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.db"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int s = 0; s < 120; ++s) {
        // 37 and 120 share no factor, so (s*37)%120 names every set 0 to 119 exactly once, in
        // scrambled order: s = 1, 2, 3, 4 give Set 37, 74, 111, 28.
        f.write(QStringLiteral("[Set %1]\r\n").arg((s * 37) % 120).toUtf8());
        // Set s holds 5 + s%7 characters, 5 to 11 of them, 957 lines in all; the last letter
        // cycles M, f, x as c%3 goes 0, 1, 2.
        for (int c = 0; c < 5 + s % 7; ++c)
            f.write(QStringLiteral("%1 %2|bio|src|%3\r\n")
                        .arg(QChar(u'a' + (s * 7 + c) % 26))
                        .arg(s)
                        .arg((c % 3 == 0)   ? u'M'
                             : (c % 3 == 1) ? u'f'
                                            : u'x')
                        .toUtf8());
    }
    f.close();
    load(path);

    // Both sides get the same males filter, so the two charsets can be compared line for line.
    QTest::mouseClick(w().findChild<QRadioButton*>(QStringLiteral("OptMale0")), Qt::LeftButton);
    QTest::mouseClick(w().findChild<QRadioButton*>(QStringLiteral("OptMale1")), Qt::LeftButton);
    click("CmdAll1");
    QVERIFY(w().setList(CharsetSide::One)->isVisible());
    // Select ALL selects all 120 rows at once.
    QCOMPARE(w().setList(CharsetSide::One)->selectionModel()->selectedRows().size(), 120);

    // The same selection, one set at a time, rebuilding after each.
    QItemSelectionModel* sel2 = w().setList(CharsetSide::Two)->selectionModel();
    for (int r = 0; r < 120; ++r)
        sel2->select(w().setList(CharsetSide::Two)->model()->index(r, 0), QItemSelectionModel::Toggle);
    // More than 400 characters pass the males filter, so the comparison below covers many
    // interleaved lines.
    QVERIFY(w().charset(CharsetSide::One).size() > 400);
    QCOMPARE(w().charset(CharsetSide::One).wholeLines(), w().charset(CharsetSide::Two).wholeLines());
    QCOMPARE(rowsOf(w().nameList(CharsetSide::One)), rowsOf(w().nameList(CharsetSide::Two)));
    // The count label shows the charset's size.
    QCOMPARE(countText(0), QStringLiteral("Total Characters: %1").arg(w().charset(CharsetSide::One).size()));

    click("CmdNone1");
    QVERIFY(w().setList(CharsetSide::One)->selectionModel()->selection().isEmpty());
    QCOMPARE(w().charset(CharsetSide::One).size(), 0);
    QCOMPARE(w().nameList(CharsetSide::One)->model()->rowCount(), 0);
    QCOMPARE(countText(0), QStringLiteral("Total Characters: 0"));
    // Select None on charset 1 leaves charset 2's selection and characters alone.
    QVERIFY(w().charset(CharsetSide::Two).size() > 400); // charset 2 keeps its sets
}

void TstSelector::selectAllRebuildsBeforeWaitingEvents()
{
    load(fixture(QStringLiteral("twosets.db")));
    qsizetype seen = -1;
    // Queued before the click; if Select ALL ran the event loop while it rebuilt, this timer would
    // fire inside it and record a partial size.
    QTimer::singleShot(0, &w(), [&] { seen = w().charset(CharsetSide::Two).size(); });
    click("CmdAll2");
    // What was waiting runs after the rebuild, never inside it.
    QCOMPARE(seen, -1);
    // Once events are processed, the timer sees the finished charset of 7.
    QTRY_COMPARE(seen, 7);
    QVERIFY(w().setList(CharsetSide::Two)->isVisible());
}

void TstSelector::doubleClickOpensOneBio()
{
    load(fixture(QStringLiteral("twosets.db")));
    // Charset 1 gets both sets, so its row 1 is ariel (Alice comes first).
    click("CmdAll1");
    // Charset 2 gets Sea Tales only: ariel, Moby Dick, Nemo.
    clickRow(w().setList(CharsetSide::Two), 0);

    doubleClickRow(w().nameList(CharsetSide::One), 1);
    // UseSet2 is the side index of the list double-clicked, and CharNum is the row within it.
    QCOMPARE(w().UseSet2, 0);
    QCOMPARE(w().CharNum, 1);
    QCOMPARE(w().LstBoxie, w().nameList(CharsetSide::One));
    QPointer<FrmBioBank> bio = w().bioWindow();
    QVERIFY(bio);
    QVERIFY(bio->isVisible());
    QCOMPARE(bio->windowTitle(), QStringLiteral("All about ariel"));
    QVERIFY(bio->findChild<QLabel*>(QStringLiteral("LblBio"))
                ->text()
                .startsWith(QStringLiteral("Name: ariel\nAppearances: The")));

    // A second name while it is open: the state follows, the window keeps its character.
    doubleClickRow(w().nameList(CharsetSide::Two), 2);
    QCOMPARE(w().UseSet2, 1);
    QCOMPARE(w().CharNum, 2);
    QCOMPARE(w().LstBoxie, w().nameList(CharsetSide::Two));
    // The open bio window is reused and keeps showing ariel, though the selection state moved on.
    QCOMPARE(w().bioWindow(), bio.data());
    QCOMPARE(bio->windowTitle(), QStringLiteral("All about ariel"));

    // Closed, it is gone; the next double-click makes a new one.
    bio->close();
    QTRY_VERIFY(!bio);
    QVERIFY(!w().bioWindow());
    doubleClickRow(w().nameList(CharsetSide::Two), 2);
    QVERIFY(w().bioWindow());
    // The new window shows the male Nemo, whose gender letter M is shown as Male.
    QCOMPARE(w().bioWindow()->windowTitle(), QStringLiteral("All about Nemo"));
    QCOMPARE(
        w().bioWindow()->findChild<QLabel*>(QStringLiteral("LblBio"))->text(),
        QStringLiteral("Name: Nemo\nAppearances: Twenty Thousand Leagues\nGender: Male\nCaptain of the Nautilus."));
}

void TstSelector::cancelChangesNothing()
{
    load(fixture(QStringLiteral("twosets.db")));
    clickRow(w().setList(CharsetSide::One), 1);
    // Snapshots of the databank and charset, taken before the cancelled load, to compare against
    // afterwards.
    const QStringList stor = w().databank().LstStor().toStringList();
    const Charset before = w().charset(CharsetSide::One);
    QSignalSpy loaded(&w(), &frmSelektor::databankLoaded);
    // Cleared so that only this click's questions are counted.
    m_prompter.clearAsked();

    // The next dialog will report a cancel instead of a path.
    m_prompter.cancel();
    click("CmdLoadDb");
    // One question, the dialog itself, and no message after the cancel.
    QCOMPARE(m_prompter.asked().size(), 1); // the dialog, and no message after it
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(w().databank().LstStor().toStringList(), stor);
    // Forest Tales stays selected.
    QCOMPARE(w().setList(CharsetSide::One)->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(w().charset(CharsetSide::One).wholeLines(), before.wholeLines());
}

void TstSelector::unopenableFileKeepsDatabank_data()
{
    QTest::addColumn<QString>("path");
    // Three ways to fail at opening: no such file, a directory, and an empty name.
    QTest::newRow("missing") << fixture(QStringLiteral("no-such-file.db"));
    QTest::newRow("folder") << QStringLiteral(TANDEMIX_FIXTURES "/databank");
    QTest::newRow("empty name") << QString();
}

void TstSelector::unopenableFileKeepsDatabank()
{
    QFETCH(QString, path);
    load(fixture(QStringLiteral("twosets.db")));
    clickRow(w().setList(CharsetSide::One), 0);
    const QStringList stor = w().databank().LstStor().toStringList();
    QSignalSpy loaded(&w(), &frmSelektor::databankLoaded);

    load(path);
    const auto messages = m_prompter.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).title, QStringLiteral("Unable to Continue"));
    // The message repeats the path exactly as it was answered.
    QCOMPARE(messages.at(0).text, QStringLiteral("An Error occurred loading File:\n") + path);
    QCOMPARE(messages.at(0).icon, Prompter::Icon::Warning);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(w().databank().LstStor().toStringList(), stor);
    QCOMPARE(rowsOf(w().setList(CharsetSide::One)),
             (QStringList{QStringLiteral("[Sea Tales]"), QStringLiteral("[Forest Tales]")}));
    // The selection made before the failed load survives it.
    QCOMPARE(w().setList(CharsetSide::One)->selectionModel()->selectedRows().size(), 1);
}

void TstSelector::readErrorPartWayGoesOnWithLinesRead()
{
    // Opens as a regular file, then every read fails.
    const QString path = QStringLiteral("/proc/self/mem");
    load(fixture(QStringLiteral("twosets.db")));
    const qsizetype before = w().databank().LstStor().size();
    QSignalSpy loaded(&w(), &frmSelektor::databankLoaded);

    // Here the load goes on after the error; an open failure, as above, stops it.
    load(path);
    QCOMPARE(m_prompter.messages().size(), 1);
    QCOMPARE(m_prompter.messages().at(0).text, QStringLiteral("An Error occurred loading File:\n") + path);
    // The load went on with what was read: nothing, so no sets and one closing entry.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(w().setList(CharsetSide::One)->model()->rowCount(), 0);
    // The closing entry is the only addition, which is why LstStor grows by exactly one.
    QCOMPARE(w().databank().LstStor().size(), before + 1);
}

void TstSelector::badInput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QStringList>("characters"); // LstStor, closing entry left out

    // Even an empty file counts as a finished load and emits the signal once.
    QTest::newRow("empty") << "empty.db" << QStringList{} << QStringList{};
    QTest::newRow("comments only") << "comments_only.db" << QStringList{} << QStringList{};
    QTest::newRow("headers only") << "headers_only.db"
                                  << QStringList{QStringLiteral("[First]"), QStringLiteral("[Second]"),
                                                 QStringLiteral("[Third]")}
                                  << QStringList{};
    // The two stray lines are kept in LstStor but belong to no set, so Select ALL in badInput
    // finds 1 character here, not 3.
    QTest::newRow("lines before the first header")
        << "before_header.db" << QStringList{QStringLiteral("[Late Set]")}
        << QStringList{QStringLiteral("Stray|Before any set.|Nowhere|M"), QStringLiteral("Lost|Also stray.|Nowhere|F"),
                       QStringLiteral("Found|In a set.|Somewhere|M")};
    // A lone LF ends a line like CR LF and a lone CR.
    // Two files saved by Notepad and joined with cat: the second mark opens a line, not a name.
    QTest::newRow("byte-order mark on a later line")
        << "joined_by_cat.db" << QStringList{QStringLiteral("[Set A]"), QStringLiteral("[Set B]")}
        << QStringList{QStringLiteral("One|x|y|M"), QStringLiteral("Two|x|y|F")};
    QTest::newRow("LF line ends") << "lf_only.db" << QStringList{QStringLiteral("[Set A]")}
                                  << QStringList{QStringLiteral("One|x|y|M"), QStringLiteral("Two|x|y|F")};
    QTest::newRow("mixed line ends") << "mixed_ends.db" << QStringList{QStringLiteral("[Set A]")}
                                     << QStringList{QStringLiteral("One|x|y|M"), QStringLiteral("Two|x|y|F"),
                                                    QStringLiteral("Three|x|y|M")};
    // The Windows-1252 bytes arrive as the matching Unicode characters: é, € and ×.
    QTest::newRow("Windows-1252") << "cp1252.db" << QStringList{QStringLiteral("[Café Society]")}
                                  << QStringList{QStringLiteral("Renée|Costs € 5 × 2.|Paris|F")};
}

void TstSelector::badInput()
{
    QFETCH(QString, file);
    QFETCH(QStringList, sets);
    QFETCH(QStringList, characters);
    QSignalSpy loaded(&w(), &frmSelektor::databankLoaded);
    load(fixture(file));
    QCOMPARE(m_prompter.messages().size(), 0);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(rowsOf(w().setList(CharsetSide::One)), sets);
    // LstStor holds the characters in file order, followed by one empty closing entry.
    QCOMPARE(w().databank().LstStor().toStringList(), characters + QStringList{QString()});

    // Whatever came in, selecting everything builds a charset of the characters in sets.
    click("CmdAll1");
    qsizetype inSets = 0;
    // Counts the non-empty lines of every set, so the closing entry and stray lines before the
    // first header are left out.
    for (qsizetype s = 0; s < w().databank().setCount(); ++s)
        for (const QString& line : w().databank().row(s))
            inSets += line.isEmpty() ? 0 : 1;
    QCOMPARE(w().charset(CharsetSide::One).size(), inSets);
    QCOMPARE(countText(0), QStringLiteral("Total Characters: %1").arg(inSets));
}

void TstSelector::hugeLineAndManyLines()
{
    QTemporaryDir dir;
    // A 10 MB line without a bar: one character whose name is the whole line.
    const QString huge = dir.filePath(QStringLiteral("huge.db"));
    {
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Huge]\r\n");
        // 10 MiB is 10,485,760 bytes, with no line end after it.
        f.write(QByteArray(10 * 1024 * 1024, 'x'));
    }
    load(huge);
    click("CmdAll1");
    QCOMPARE(w().charset(CharsetSide::One).size(), 1);
    // The one name is the whole 10,485,760-character line.
    QCOMPARE(w().charset(CharsetSide::One).names().at(0).size(), 10 * 1024 * 1024);
    // Lets the list lay out the huge item before it is double-clicked.
    QCoreApplication::processEvents(); // draws the list
    doubleClickRow(w().nameList(CharsetSide::One), 0);
    QVERIFY(w().bioWindow());
    // Closes the bio window so the second half starts without one.
    w().closeBio();

    // Past every 16-bit limit: more lines than 32,766 and a set larger than 32,767.
    const QString many = dir.filePath(QStringLiteral("many.db"));
    {
        QFile f(many);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray out = "[All]\r\n";
        for (int i = 0; i < 40000; ++i)
            out += "Name " + QByteArray::number(i) + "|bio|src|" + (i % 2 ? "M" : "F") + "\r\n";
        f.write(out);
    }
    load(many);
    // One more than the 40,000 characters written.
    QCOMPARE(w().databank().lstTemp().size(), 40001);
    // The set size passes 32,767.
    QCOMPARE(w().databank().maxSetSize(), 40001);
    click("CmdAll2");
    QCOMPARE(w().charset(CharsetSide::Two).size(), 40000);
    QCOMPARE(countText(1), QStringLiteral("Total Characters: 40000"));
    // A list this long is laid out a part at a time: its top shows at once, and its last
    // name can be scrolled to once the rest is laid out.
    QListView* list = w().nameList(CharsetSide::Two);
    // QTRY waits while the layout is done a part at a time, until the top row shows Name 0.
    QTRY_COMPARE(list->indexAt(QPoint(2, 2)).data().toString(), QStringLiteral("Name 0"));
    const QModelIndex last = list->model()->index(39999, 0);
    // The lambda scrolls again each time it is retried, because the layout of later rows may still
    // be changing.
    QTRY_VERIFY([&] {
        list->scrollTo(last);
        return list->indexAt(list->visualRect(last).center()) == last;
    }());
    // Names sort as text, so Name 9999 comes after Name 39999 and is last at row 39999.
    QCOMPARE(last.data().toString(), QStringLiteral("Name 9999"));
    // The females filter keeps the even i, which are 20,000.
    QTest::mouseClick(w().findChild<QRadioButton*>(QStringLiteral("OptFemale1")), Qt::LeftButton);
    QCOMPARE(w().charset(CharsetSide::Two).size(), 20000);
}

// The size of the file is no guide for short lines: the reader counts what the load will
// hold per line and refuses, with the usual message, before memory runs out; the databank
// that was loaded stays.
void TstSelector::linesThatWouldNotFitAreRefused()
{
    // QSKIP ends the test here in sanitized builds.
    if (kAddressSanitizer)
        QSKIP("AddressSanitizer reserves its shadow memory outside any address-space limit");
    // A small databank is loaded first, so that the refusal can be seen to leave it in place.
    load(fixture(QStringLiteral("lf_only.db")));
    QCOMPARE(w().databank().setNames(), QStringList{QStringLiteral("[Set A]")});
    QTemporaryDir dir;
    // Three million lines are 6 MB of file and over 200 MB loaded: more than half of what
    // the limit below leaves.
    const QString path = writeShortLines(dir, 3000000);
    rlimit old{};
    // The old limit is saved so it can be restored right after the load.
    QCOMPARE(getrlimit(RLIMIT_AS, &old), 0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    // The first field of statm is the process's virtual size in pages; times the page size it
    // gives bytes already mapped.
    const rlim_t mapped = rlim_t(statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE));
    rlimit limit = old;
    // The limit leaves 300 MiB, 314,572,800 bytes, on top of what is already mapped, so the 200 MB
    // and more this file needs exceeds half of what is left.
    limit.rlim_cur = mapped + 300u * 1024 * 1024;
    QCOMPARE(setrlimit(RLIMIT_AS, &limit), 0);
    load(path);
    // Restored before any QCOMPARE, since a failing comparison returns from the test and would
    // leave the limit in place for later tests.
    setrlimit(RLIMIT_AS, &old);

    const QList<ScriptedPrompter::Question> said = m_prompter.messages();
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().title, QStringLiteral("Unable to Continue"));
    QCOMPARE(said.first().text, QStringLiteral("An Error occurred loading File:\n") + path +
                                    QStringLiteral("\nThere is not enough memory for it."));
    QCOMPARE(w().databank().setNames(), QStringList{QStringLiteral("[Set A]")});
    // Still the size it had after lf_only.db, so the refused load left the old lines alone.
    QCOMPARE(w().databank().lstTemp().size(), 3);
}

void TstSelector::droppedFileLoads_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    // The drag-enter event must be accepted.
    QTest::addColumn<bool>("taken");    // the drag is accepted
    // An empty string means the drop loads with no message.
    QTest::addColumn<QString>("error"); // the message the load gives, if any
    const QUrl other = QUrl::fromLocalFile(fixture(QStringLiteral("another.db")));
    QTest::newRow("one databank") << QList<QUrl>{other} << true << QString();
    QTest::newRow("missing file") << QList<QUrl>{QUrl::fromLocalFile(fixture(QStringLiteral("no-such-file.db")))}
                                  << true
                                  << QStringLiteral("An Error occurred loading File:\n") +
                                         fixture(QStringLiteral("no-such-file.db"));
    // Two URLs are refused even when both name the same good file.
    QTest::newRow("two files") << QList<QUrl>{other, other} << false << QString();
    // A URL that is not a local file is refused too.
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.db"))} << false << QString();
}

// A file dragged from the file manager loads as Load CharDB... loads it, errors included;
// what cannot be opened is refused while it is dragged and changes nothing.
void TstSelector::droppedFileLoads()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);
    QFETCH(QString, error);
    load(fixture(QStringLiteral("twosets.db")));
    const QStringList before = w().databank().LstStor().toStringList();

    QMimeData data;
    data.setUrls(urls);
    const QPointF at(w().width() / 2, w().height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Sent straight to the window, so no real drag session or event loop is needed.
    QCoreApplication::sendEvent(&w(), &enter);
    QCOMPARE(enter.isAccepted(), taken);
    // A refused drag stops here: no drop is sent and the databank is unchanged.
    if (!taken) {
        QCOMPARE(w().databank().LstStor().toStringList(), before);
        return;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&w(), &drop);
    QVERIFY(drop.isAccepted());
    // The prompter records messages among the questions asked, so 1 means only the first load's
    // dialog, and 2 adds the error message.
    QCOMPARE(m_prompter.asked().size(), error.isEmpty() ? 1 : 2); // no file dialog beyond the first load
    if (error.isEmpty()) {
        QVERIFY(m_prompter.messages().isEmpty());
        // another.db's set now heads the list.
        QCOMPARE(rowsOf(w().setList(CharsetSide::One)).first(), QStringLiteral("[Myths]"));
    } else {
        QCOMPARE(m_prompter.messages().size(), 1);
        QCOMPARE(m_prompter.messages().at(0).text, error);
        // A failed drop leaves the databank as it was.
        QCOMPARE(w().databank().LstStor().toStringList(), before);
    }
}

void TstSelector::closeBoxHidesAndKeepsEverything()
{
    load(fixture(QStringLiteral("twosets.db")));
    clickRow(w().setList(CharsetSide::One), 0);
    QSignalSpy chosen(&w(), &frmSelektor::charsetsChosen);
    QSignalSpy closed(&w(), &frmSelektor::closedByCloseBox);
    // Clears if closing deletes the window, which the check after processEvents rules out.
    QPointer<frmSelektor> alive(&w());

    w().close();
    // Lets any deferred deletion or queued handling of the close run before the checks.
    QCoreApplication::processEvents();
    QVERIFY(alive);
    QVERIFY(!w().isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(chosen.count(), 0);

    // Shown again, it still holds the selection, the names and both sets.
    w().show();
    QCOMPARE(w().setList(CharsetSide::One)->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(rowsOf(w().nameList(CharsetSide::One)),
             (QStringList{QStringLiteral("ariel"), QStringLiteral("Moby Dick"), QStringLiteral("Nemo")}));
    QCOMPARE(w().databank().setCount(), 2);

    // OK hides first, then hands the charsets over.
    bool hiddenWhenChosen = false;
    // Records visibility at the moment the signal fires, to prove the window hid before handing
    // over.
    connect(&w(), &frmSelektor::charsetsChosen, this, [&] { hiddenWhenChosen = !w().isVisible(); });
    click("CmdClose");
    QCOMPARE(chosen.count(), 1);
    QVERIFY(hiddenWhenChosen);
    // OK does not count as the close box, so closedByCloseBox stays at the one emission from
    // earlier.
    QCOMPARE(closed.count(), 1);
}

void TstSelector::checkDatabankFromMenu()
{
    // A right-click on a list opens the selector's menu; the check waits for a databank.
    QListView* sets = w().setList(CharsetSide::One);
    // The position is in viewport coordinates, and the global position is mapped from it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), sets->viewport()->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(sets->viewport(), &event);
    QMenu* menu = w().contextMenu();
    // QTRY allows for the menu appearing after the event returns.
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << a->text();
    QCOMPARE(texts, (QStringList{QStringLiteral("Check Databank..."), QStringLiteral("Edit Databank..."),
                                 QStringLiteral("New Databank...")}));
    QAction* check = menu->actions().first();
    QCOMPARE(check->text(), QStringLiteral("Check Databank..."));
    // With no databank loaded yet, Check Databank... is disabled.
    QVERIFY(!check->isEnabled());
    menu->hide();

    // The check looks for pictures in this folder.
    m_pictures.setImageFolders({QStringLiteral(TANDEMIX_FIXTURES "/../../samples/images")});
    load(QStringLiteral(TANDEMIX_FIXTURES "/check/findings.db"));
    QVERIFY(check->isEnabled());
    check->trigger();
    FrmDatabankCheck* window = w().checkWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The check runs in the background, so QTRY waits until it reports it is done.
    QTRY_VERIFY(!window->isChecking());
    const QStringList lines = window->shownLines();
    QCOMPARE(lines.size(), 12);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Line 2: character line before the first set header")),
             qPrintable(lines.first()));
    QVERIFY2(lines.last().startsWith(QStringLiteral("Line 14: bytes that are not valid UTF-8")),
             qPrintable(lines.last()));
    // Checking again shows each line once, in the same window.
    check->trigger();
    QCOMPARE(w().checkWindow(), window);
    QTRY_VERIFY(!window->isChecking());
    QCOMPARE(window->shownLines(), lines);

    // A databank with no problems gives a single line.
    load(QStringLiteral(TANDEMIX_FIXTURES "/../../samples/classics.db"));
    check->trigger();
    QTRY_VERIFY(!window->isChecking());
    QCOMPARE(window->shownLines(), QStringList{QStringLiteral("No problems found.")});
}

// A check that takes a while shows how far it is with Cancel, while the windows go on
// answering; Cancel stops it and says so.
void TstSelector::longCheckShowsProgressAndCancels()
{
    QTemporaryDir dir;
    // 8,000,000 lines make about 16 MB, so the check takes long enough to show progress.
    const QString path = writeShortLines(dir, 8000000);
    FrmDatabankCheck window;
    window.show();
    // check returns while the work is still running, as isChecking shows next.
    window.check(path, {dir.path()});
    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("CmdCancelCheck"));
    auto* progress = window.findChild<QProgressBar*>(QStringLiteral("PrgCheck"));
    QVERIFY(cancel && progress);
    QVERIFY(window.isChecking());
    // Waits up to 20 seconds for Cancel to show and for the progress bar to move past 0.
    QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible() && progress->value() > 0, 20000);
    // The findings found so far are listed already.
    QTRY_VERIFY(!window.shownLines().isEmpty());
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Cancel ends the check, which then hides its Cancel button.
    QTRY_VERIFY(!window.isChecking());
    QVERIFY(!cancel->isVisible());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LblCheckSummary"))->text(),
             path + QStringLiteral(": check cancelled"));
}

// A load that takes a while shows how far it is with Cancel in the load button's place, and
// the window goes on answering meanwhile (a click rebuilds a charset of the databank still
// there). Cancel ends it without a message, and the databank, the set lists with their
// selections and the charsets are exactly as they were.
void TstSelector::longLoadShowsProgressAndCancelKeepsEverything()
{
    load(fixture(QStringLiteral("twosets.db")));
    clickRow(w().setList(CharsetSide::One), 1);
    const QStringList stor = w().databank().LstStor().toStringList();
    const QStringList sets = rowsOf(w().setList(CharsetSide::One));
    const QStringList names = w().charset(CharsetSide::One).names();
    QSignalSpy loaded(&w(), &frmSelektor::databankLoaded);
    QTemporaryDir dir;
    // 8,000,000 lines, so the load lasts long enough for the watcher to act while it runs.
    const QString path = writeShortLines(dir, 8000000);

    auto* loadButton = w().findChild<QPushButton*>(QStringLiteral("CmdLoadDb"));
    auto* cancel = w().findChild<QPushButton*>(QStringLiteral("CmdCancelLoad"));
    auto* progress = w().findChild<QProgressBar*>(QStringLiteral("PrgLoad"));
    QVERIFY(cancel && progress);
    // At rest, Cancel and the progress bar are hidden.
    QVERIFY(!cancel->isVisible() && !progress->isVisible());
    bool shown = false;
    QString countWhileLoading;
    // Runs while the load waits for its thread: the test's own clicks are events too.
    QTimer watcher;
    watcher.setInterval(20);
    // Fires every 20 ms; it stops itself the first time Cancel is visible, so it acts once only.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (!cancel->isVisible())
            return;
        watcher.stop();
        // A maximum of 0 puts the bar in busy mode with no value, so either that or some progress
        // counts as showing how far the load is.
        shown = progress->isVisible() && !loadButton->isVisible() && w().isLoading() &&
                (progress->maximum() == 0 || progress->value() > 0);
        // Select ALL on charset 2 uses the twosets.db databank still in place, so it should give
        // 7.
        click("CmdAll2");
        countWhileLoading = countText(1);
        // Clicking Cancel ends the load, and only then does load(path) return.
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watcher.start();
    load(path); // returns when the load has ended
    QVERIFY(shown);
    QCOMPARE(countWhileLoading, QStringLiteral("Total Characters: 7"));
    // After Cancel, the load button is back and Cancel and the progress bar are hidden.
    QVERIFY(!w().isLoading());
    QVERIFY(!cancel->isVisible() && !progress->isVisible());
    QVERIFY(loadButton->isVisible());
    QCOMPARE(m_prompter.messages().size(), 0);
    QCOMPARE(loaded.count(), 0);
    // Databank, set lists, selection and names are unchanged by the cancelled load.
    QCOMPARE(w().databank().LstStor().toStringList(), stor);
    QCOMPARE(rowsOf(w().setList(CharsetSide::One)), sets);
    QCOMPARE(w().setList(CharsetSide::One)->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(w().charset(CharsetSide::One).names(), names);
    // The next load goes as ever.
    load(fixture(QStringLiteral("twosets.db")));
    QCOMPARE(loaded.count(), 1);
}

// The selector unloaded while it loads (the main window closed meanwhile): the load stops
// and the call that waited for it returns without touching the window.
void TstSelector::selectorClosedDuringLoad()
{
    QTemporaryDir dir;
    const QString path = writeShortLines(dir, 8000000);
    // Own prompter and databank, declared before the window and outliving its deletion, because
    // this window is not m_window.
    ScriptedPrompter prompter;
    Databank databank;
    // Created with new, since the timer deletes it; a unique_ptr would delete it a second time.
    auto* window = new frmSelektor(Services{&prompter, nullptr, &m_pictures}, databank);
    const QPointer<frmSelektor> alive(window);
    window->show();
    // Fires after 50 ms, while loadDatabank below is still waiting for the load.
    QTimer::singleShot(50, window, [window] { delete window; });
    // loadDatabank returns false once its window is gone.
    QVERIFY(!window->loadDatabank(path));
    // The window really was deleted during the call.
    QVERIFY(!alive);
    // No message was shown for the stopped load.
    QCOMPARE(prompter.messages().size(), 0);
}

// Returns a new test object with no parent, so the caller owns it and must delete it.
QObject* makeTstSelector()
{
    return new TstSelector;
}

#include "SelectorTests.moc"
