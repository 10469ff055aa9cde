/*
 * Tests the session statistics: the per-character text report built from a StatTable, the CSV body
 * with its encoding and progress steps, and the FrmStatistics window that joins them. Window tests
 * build the dialog with a ScriptedPrompter in place of real file dialogs. The table comes from a
 * lambda that returns the `published` member, so a test can change that table after load and see
 * when the dialog takes a fresh copy. Export tests queue the answer to the save prompt, click the
 * write button, then check the file, the prompts asked and any messages shown.
 */
#include "ScriptedPrompter.h"
#include "match/StatTable.h"
#include "platform/Services.h"
#include "platform/TextWriter.h"
#include "stats/FrmStatistics.h"
#include "stats/StatCsvExport.h"
#include "stats/StatReport.h"

#include "TestFiles.h"

#include <QAccessible>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace
{
using TestFiles::FileSizeLimit;
using TestFiles::readAll;

// Charset 1 holds A and B, Charset 2 holds X and Y; A met Y twice, at 50 and 70.
StatTable smallTable()
{
    // Indexes are 1-based within each charset, so (1, 2) is A with Y; two matches at 50 and 70
    // give the average of 60 that the report rows expect.
    StatTable t({QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("X"), QStringLiteral("Y")});
    t.record(1, 2, 50);
    t.record(1, 2, 70);
    return t;
}

// The full CSV for eightLineTable(): a count layer and an average layer, rows from Charset 2 and
// columns from Charset 1, CRLF endings and a trailing comma on each row. B's cells stay empty
// because B never matched, and 60 is the running value of 50 and 70. There is no byte-order mark
// because every name fits Windows-1252.
const QByteArray kEightLines = "Layer 0\r\n"
                               "Who matched with whom, and how many times?\r\n"
                               ",A,B,\r\n"
                               "X,2,,\r\n"
                               "Layer 1\r\n"
                               "Average percentage...\r\n"
                               ",A,B,\r\n"
                               "X,60,,\r\n";

// A met X twice, at 50 and 70; with a single Charset 2 name the export is exactly kEightLines.
StatTable eightLineTable()
{
    StatTable t({QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("X")});
    t.record(1, 1, 50);
    t.record(1, 1, 70);
    return t;
}

// Records what a label shows each time it is painted.
class PaintRecorder : public QObject
{
public:
    // Filters the label's events only from construction on, so text painted earlier is not
    // recorded.
    explicit PaintRecorder(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint)
            texts << m_label->text();
        // Returning false lets the label still paint; the recorder only watches.
        return false;
    }

private:
    QLabel* m_label;
};

} // namespace

class TstStats : public QObject
{
    Q_OBJECT

private slots:
    void screenReaderNames_data();
    void screenReaderNames();
    void report_data();
    void report();
    void csvBytes_data();
    void csvBytes();
    void csvProgressSteps();
    void csvRefusesFolder();

    void windowReportsAndSwitches();
    void windowSnapshotIsTakenAtLoadAndOptionClick();
    void windowExportsWithProgress();
    void windowNameWithoutExtensionGetsOut();
    void windowCancelWritesNothing();
    void windowWriteFailure_data();
    void windowWriteFailure();

private:
    // Members are built in declaration order and destroyed in reverse, so the prompter and
    // services exist before the dialog and outlive it.
    struct Window {
        ScriptedPrompter prompter;
        Services services;
        StatTable published;
        std::unique_ptr<FrmStatistics> dialog;

        explicit Window(StatTable table) : published(std::move(table))
        {
            services.prompter = &prompter;
            // The lambda captures `this` and returns `published` by value, so each call hands the
            // dialog a copy; the Window must stay where it was built.
            dialog = std::make_unique<FrmStatistics>(services, [this] { return published; });
            dialog->show();
        }
        // Gives null when no child has that object name, so callers verify or dereference at their
        // own risk.
        template <typename T> T* find(const char* name) { return dialog->findChild<T*>(QLatin1String(name)); }
        // The edit shows line ends as "\n" where reportText() keeps "\r\n", so expected strings
        // differ between the two.
        QString shownText() { return find<QPlainTextEdit>("TxtStats")->toPlainText(); }
    };
};

void TstStats::screenReaderNames_data()
{
    // Each row pairs a control's object name with the accessible name and role a screen reader
    // should get.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("character list") << "CmbTesting"
                                    << "Character to report on" << int(QAccessible::ComboBox);
    QTest::newRow("report") << "TxtStats"
                            << "Report" << int(QAccessible::EditableText);
    QTest::newRow("charset 1") << "OptSet1"
                               << "Charset 1" << int(QAccessible::RadioButton);
    QTest::newRow("charset 2") << "OptSet2"
                               << "Charset 2" << int(QAccessible::RadioButton);
    QTest::newRow("export") << "ChkWrite"
                            << "Write to file..." << int(QAccessible::CheckBox);
}

void TstStats::screenReaderNames()
{
    QFETCH(QString, control);
    Window w(smallTable());
    // Object names are plain ASCII, so the Latin-1 conversion keeps them whole.
    QWidget* widget = w.find<QWidget>(control.toLatin1().constData());
    QVERIFY(widget);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(a);
    QTEST(a->text(QAccessible::Name), "name");
    QTEST(int(a->role()), "role");
}

void TstStats::report_data()
{
    QTest::addColumn<StatTable>("table");
    QTest::addColumn<int>("charset");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("expected");

    const StatTable t = smallTable();
    QTest::newRow("A under Charset 1") << t << 1 << 1 << "A has matched with Y 2 times for an average of 60%\r\n";
    QTest::newRow("Y under Charset 2") << t << 2 << 2 << "Y has matched with A 2 times for an average of 60%\r\n";
    // In Charset 1, k = 2 is B, which has no recorded match.
    QTest::newRow("never matched") << t << 1 << 2 << "No matches for B!";
    QTest::newRow("never matched in Charset 2") << t << 2 << 1 << "No matches for X!";

    // Partners come in charset order, whatever their counts; the third match of a pair is
    // averaged with the running value (10, 20, 60 give 37.5, not 30).
    StatTable many({QStringLiteral("A")}, {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    // Z is recorded before X, yet the expected report lists X first.
    many.record(1, 3, 7.3);
    // Running average: 10 and 20 give 15, then (15 + 60) / 2 = 37.5, where a plain mean would give
    // 30.
    for (double p : {10.0, 20.0, 60.0})
        many.record(1, 1, p);
    QTest::newRow("charset order, running percentage") << many << 1 << 1
                                                       << "A has matched with X 3 times for an average of 37.5%\r\n"
                                                          "A has matched with Z 1 times for an average of 7.3%\r\n";

    // Sam stands in both charsets: each option reports its own cells.
    StatTable both({QStringLiteral("Sam"), QStringLiteral("Ann")}, {QStringLiteral("Bob"), QStringLiteral("Sam")});
    both.record(1, 1, 40);
    // Ann (Charset 1, index 2) with Sam (Charset 2, index 2), so Sam's two options see different
    // cells.
    both.record(2, 2, 0.5);
    QTest::newRow("Sam as Charset 1") << both << 1 << 1 << "Sam has matched with Bob 1 times for an average of 40%\r\n";
    QTest::newRow("Sam as Charset 2") << both << 2 << 2
                                      << "Sam has matched with Ann 1 times for an average of 0.5%\r\n";
}

void TstStats::report()
{
    QFETCH(StatTable, table);
    QFETCH(int, charset);
    QFETCH(int, k);
    QFETCH(QString, expected);
    // The option number is 1-based, while sideAt() takes 0 or 1.
    QCOMPARE(StatReport::build(table, sideAt(charset - 1), k), expected);
}

void TstStats::csvBytes_data()
{
    QTest::addColumn<StatTable>("table");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("eight-line example") << eightLineTable() << kEightLines;

    // A name that fits Windows-1252 is one byte; one that does not turns the file to UTF-8.
    StatTable latin({QStringLiteral("Zo\u00eb")}, {QStringLiteral("X")});
    // Zoë's last letter is a single byte here, and with no matches every cell is empty.
    QTest::newRow("Windows-1252") << latin
                                  << QByteArray(
                                         "Layer 0\r\nWho matched with whom, and how many times?\r\n,Zo\xeb,\r\nX,,"
                                         "\r\nLayer 1\r\nAverage percentage...\r\n,Zo\xeb,\r\nX,,\r\n");
    StatTable wide({QStringLiteral("A")}, {QStringLiteral("\u03a9")});
    // Omega has no Windows-1252 byte, so the whole file turns to UTF-8 and starts with the
    // byte-order mark.
    QTest::newRow("UTF-8") << wide
                           << QByteArray("\xEF\xBB\xBFLayer 0\r\nWho matched with whom, and how many times?\r\n,A,\r\n"
                                         "\xCE\xA9,,\r\nLayer 1\r\nAverage percentage...\r\n,A,\r\n\xCE\xA9,,\r\n");
}

void TstStats::csvBytes()
{
    QFETCH(StatTable, table);
    QFETCH(QByteArray, expected);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The table chooses the encoding from its names, and the write must report success before the
    // bytes are compared.
    QVERIFY(writeText(buffer, table.fileEncoding(), StatCsvExport::body(table)).ok);
    QCOMPARE(buffer.data(), expected);
}

void TstStats::csvProgressSteps()
{
    StatTable t({QStringLiteral("A")}, {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QStringList labels;
    QList<int> widths;
    const auto progress = [&](const StatCsvExport::Progress& p) {
        labels << p.label;
        widths << p.barPixels;
    };
    // One name against three gives three rows per layer, six in all, reported as seven labels from
    // 0% to 100%.
    QVERIFY(writeText(buffer, t.fileEncoding(), StatCsvExport::body(t, progress)).ok);
    // The 50% that ends layer 0 and starts layer 1 shows once: nothing changes between them.
    const QStringList expected{QStringLiteral("0%"),  QStringLiteral("16.65%"), QStringLiteral("33.3%"),
                               QStringLiteral("50%"), QStringLiteral("66.65%"), QStringLiteral("83.3%"),
                               QStringLiteral("100%")};
    QCOMPARE(labels, expected);
    QCOMPARE(widths.constFirst(), 0);
    // The bar grows from nothing to 289 pixels at 100%.
    QCOMPARE(widths.constLast(), 289);
}

void TstStats::csvRefusesFolder()
{
    QTemporaryDir dir;
    const StatTable table = smallTable();
    // A folder path cannot be written as a file; the failure message must name that path.
    const auto result = saveText(dir.path(), table.fileEncoding(), StatCsvExport::body(table));
    QVERIFY(!result.ok);
    QVERIFY(result.message.contains(dir.path()));
}

void TstStats::windowReportsAndSwitches()
{
    Window w(smallTable());
    auto* combo = w.find<QComboBox>("CmbTesting");
    QCOMPARE(w.dialog->windowTitle(), QStringLiteral("Session Statistics!"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("A"));
    // Nothing is selected at load, so the report asks for a choice instead of showing a character.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(w.dialog->reportText(), QStringLiteral("Select Your Victim from the box above!\r\n"));
    QVERIFY(w.find<QRadioButton>("OptSet1")->isChecked());

    combo->setCurrentIndex(0);
    QCOMPARE(w.dialog->reportText(), QStringLiteral("A has matched with Y 2 times for an average of 60%\r\n"));
    QCOMPARE(w.shownText(), QStringLiteral("A has matched with Y 2 times for an average of 60%\n"));
    combo->setCurrentIndex(1);
    QCOMPARE(w.shownText(), QStringLiteral("No matches for B!"));

    // Switching option refills the list with the other charset's names, clears the choice and
    // names the organisation in the report box.
    QTest::mouseClick(w.find<QRadioButton>("OptSet2"), Qt::LeftButton);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("Y"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(w.shownText(), QStringLiteral("Organized by Charset 2"));
    combo->setCurrentIndex(1);
    QCOMPARE(w.shownText(), QStringLiteral("Y has matched with A 2 times for an average of 60%\n"));

    QTest::mouseClick(w.find<QRadioButton>("OptSet1"), Qt::LeftButton);
    QCOMPARE(combo->itemText(0), QStringLiteral("A"));
    QCOMPARE(w.shownText(), QStringLiteral("Organized by Charset 1"));
}

void TstStats::windowSnapshotIsTakenAtLoadAndOptionClick()
{
    Window w(smallTable());
    // This match goes into the table after the dialog has copied it.
    w.published.record(2, 1, 12.5); // a match made after the window loaded
    auto* combo = w.find<QComboBox>("CmbTesting");
    combo->setCurrentIndex(1);
    // B's match is not seen yet because the dialog still holds its copy from load.
    QCOMPARE(w.shownText(), QStringLiteral("No matches for B!"));

    // Each option click fetches a new copy, so after this round trip the later match appears.
    QTest::mouseClick(w.find<QRadioButton>("OptSet2"), Qt::LeftButton);
    QTest::mouseClick(w.find<QRadioButton>("OptSet1"), Qt::LeftButton);
    combo->setCurrentIndex(1);
    QCOMPARE(w.shownText(), QStringLiteral("B has matched with X 1 times for an average of 12.5%\n"));
}

void TstStats::windowExportsWithProgress()
{
    QTemporaryDir dir;
    StatTable t = eightLineTable();
    StatTable three({QStringLiteral("A")}, {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    Window w(three);
    // Waiting for exposure makes the label really paint during the export, which PaintRecorder
    // needs to see every step.
    QVERIFY(QTest::qWaitForWindowExposed(w.dialog.get()));
    auto* label = w.find<QLabel>("LblPercent");
    QCOMPARE(label->text(), QStringLiteral("   %"));
    // Installed after the initial "   %" is shown, so only export steps are recorded.
    PaintRecorder painted(label);

    const QString first = dir.filePath(QStringLiteral("first.csv"));
    // The answer is queued before the click so the save request returns it without a real dialog.
    w.prompter.answer(first);
    auto* chk = w.find<QPushButton>("ChkWrite");
    QTest::mouseClick(chk, Qt::LeftButton);

    // The write button acts as a one-shot and comes back unchecked once the export ends.
    QVERIFY(!chk->isChecked());
    // Each step is painted as it happens rather than only the final value.
    QCOMPARE(painted.texts, QStringList({QStringLiteral("0%"), QStringLiteral("16.65%"), QStringLiteral("33.3%"),
                                         QStringLiteral("50%"), QStringLiteral("66.65%"), QStringLiteral("83.3%"),
                                         QStringLiteral("100%")}));
    QCOMPARE(label->text(), QStringLiteral("100%"));
    QCOMPARE(w.find<QFrame>("ShpProgBar")->width(), 289);
    QVERIFY(readAll(first).startsWith("Layer 0\r\n"));

    const auto& asked = w.prompter.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, ScriptedPrompter::Kind::Save);
    QCOMPARE(asked[0].request.title, QStringLiteral("Save CharTable"));
    QCOMPARE(asked[0].request.filter, QStringLiteral("Comma Seperated Value (*.csv) | *.csv"));
    QCOMPARE(asked[0].request.initialName, QStringLiteral("sessionStats.csv"));
    QCOMPARE(asked[0].request.defaultSuffix, QStringLiteral("out"));

    // The second export proposes the last name; an existing file is replaced without a question.
    w.published = t;
    QTest::mouseClick(w.find<QRadioButton>("OptSet2"), Qt::LeftButton);
    w.prompter.answer(first);
    QTest::mouseClick(chk, Qt::LeftButton);
    QCOMPARE(w.prompter.asked().size(), 2);
    QCOMPARE(w.prompter.asked()[1].request.initialName, first);
    QCOMPARE(readAll(first), kEightLines);
    // Replacing first.csv raised no message box.
    QVERIFY(w.prompter.messages().isEmpty());
}

void TstStats::windowNameWithoutExtensionGetsOut()
{
    QTemporaryDir dir;
    Window w(eightLineTable());
    // A name with no extension is given the default suffix, so "stats" becomes "stats.out".
    w.prompter.answer(dir.filePath(QStringLiteral("stats")));
    QTest::mouseClick(w.find<QPushButton>("ChkWrite"), Qt::LeftButton);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("stats.out"))), kEightLines);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("stats"))));
}

void TstStats::windowCancelWritesNothing()
{
    QTemporaryDir dir;
    Window w(eightLineTable());
    // The prompter answers the save request as cancelled.
    w.prompter.cancel();
    auto* chk = w.find<QPushButton>("ChkWrite");
    QTest::mouseClick(chk, Qt::LeftButton);
    QVERIFY(!chk->isChecked());
    QCOMPARE(w.prompter.asked().size(), 1);
    QVERIFY(w.prompter.messages().isEmpty());
    // The label keeps its idle text, showing that no export step ran.
    QCOMPARE(w.find<QLabel>("LblPercent")->text(), QStringLiteral("   %"));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TstStats::windowWriteFailure_data()
{
    QTest::addColumn<bool>("target_is_folder");
    QTest::newRow("target is a folder") << true;
    QTest::newRow("disk full part-way") << false;
}

void TstStats::windowWriteFailure()
{
    QFETCH(bool, target_is_folder);
    QTemporaryDir dir;
    QStringList names;
    // With 400 names a side, the first header row alone is longer than the 4096 bytes allowed
    // below, so the write must fail part-way.
    for (int i = 0; i < 400; ++i)
        names << QStringLiteral("Character %1").arg(i);
    StatTable big(names, names);
    Window w(big);

    QString target = dir.filePath(QStringLiteral("old.csv"));
    const QByteArray oldContent = "an earlier export\r\n";
    if (target_is_folder) {
        target = dir.filePath(QStringLiteral("folder.csv"));
        QVERIFY(QDir().mkdir(target));
    } else {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(oldContent);
    }
    w.prompter.answer(target);
    auto* chk = w.find<QPushButton>("ChkWrite");
    {
        // The limit is scoped to the click alone.
        FileSizeLimit limit(4096);
        QTest::mouseClick(chk, Qt::LeftButton);
    }
    QVERIFY(!chk->isChecked());
    const auto messages = w.prompter.messages();
    // Exactly one message box, titled with the program name, must report the failure and name the
    // target.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Tandemix"));
    QVERIFY2(messages[0].text.contains(target), qPrintable(messages[0].text));
    if (!target_is_folder)
        QCOMPARE(readAll(target), oldContent);
    // No partial or temporary file is left behind: none in the folder case, only old.csv
    // otherwise.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), target_is_folder ? 0 : 1);
}

// Lets a test program's main() build this suite from a declaration alone, without seeing the
// class.
QObject* makeTstStats()
{
    return new TstStats;
}
#include "StatsTests.moc"
