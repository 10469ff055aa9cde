// The program speaks the language of its locale: run by CTest under de_DE, the windows, the
// messages the user is asked to read and the command line are German, with the catalogues
// installed as main() installs them; the files other programs read stay as they are in
// English, byte for byte.
#include "MainWindowRig.h"

#include "platform/Translations.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace
{

// Picks the string a row of windowsSpeakGerman_data names. "accessibleName" and "windowTitle" are
// checked before the widget's type, so they work on any widget. Every other value, "text"
// included, falls through to the type: a label's text, a button's caption or a group box's title.
// A widget of any other type yields an empty string, so the comparison fails instead of crashing.
QString shown(const QWidget* w, const QString& what)
{
    if (what == QLatin1String("accessibleName"))
        return w->accessibleName();
    if (what == QLatin1String("windowTitle"))
        return w->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    return {};
}

// What a run of the program left. exitCode stays -1 when the process did not finish in time or did
// not exit normally, and then both outputs stay empty, so any expected exit code of 0, 1 or 2
// fails the comparison.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The real program, in an environment of its own: the locale variables as given, the rest
// inherited without any locale of the test's.
Run runProgram(const QStringList& arguments, const QStringList& locale)
{
    // Starts from the test's own environment, which CTest runs under de_DE, and removes only these
    // four variables. Without this, a row such as "LANG=fr_FR.UTF-8" would still see the inherited
    // German setting. An empty list therefore runs the program with none of the four set.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(variable));
    // The name is everything before the first '=' and the value is everything after it. For
    // example, "LANGUAGE=fr:de" sets LANGUAGE to "fr:de". A setting with no '=' gives the whole
    // string as the name and an empty value.
    for (const QString& setting : locale)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TANDEMIX_EXE), arguments);
    Run run;
    // Waits up to 60000 ms. On a timeout or a crash it returns before reading anything, leaving
    // the defaults of Run.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Decoded as UTF-8 so that umlauts compare equal to the German QStringLiterals in the rows.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A file that cannot be opened reads as the 9 bytes "(missing)". Two missing files would compare
// equal, so filesStayAsInEnglish also requires more than 20 bytes.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The history, the statTable dump and the CSV export of the same three matches, written
// into `folder` as the user writes them.
void writeSessionFiles(const QString& folder)
{
    // Each call builds its own rig, so the German and the English run start from the same databank
    // and the same three matches. The first and third matches are given identical values.
    MainWindowRig rig;
    rig.loadAndSelectAll(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"));
    rig.match({0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    rig.match({0.9, 0.8, 0.7, 0.6, 0.5, 0.4});
    rig.match({0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    // The prompter's answer is queued before the click that asks for the path; queued the other
    // way round, the click would find no answer waiting.
    rig.prompter.answer(folder + QStringLiteral("/history.txt"));
    rig.click(QStringLiteral("ChkWrite"));
    rig.prompter.answer(folder + QStringLiteral("/table.out"));
    rig.control<QPushButton>(QStringLiteral("CmdDump"))->click(); // shown only in cheat mode
    // The statistics window has its own ChkWrite, with the same object name as the main window's.
    // It is therefore looked up inside that window and clicked there.
    QWidget* statistics = rig.showWindow(QStringLiteral("statistics"));
    rig.prompter.answer(folder + QStringLiteral("/stats.csv"));
    QTest::mouseClick(statistics->findChild<QPushButton*>(QStringLiteral("ChkWrite")), Qt::LeftButton);
}

} // namespace

// Checks the German user interface, the command line and the choice of language in separate
// processes, and checks that the files written stay identical to those written in English.
class TstGerman : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsSpeakGerman_data();
    void windowsSpeakGerman();
    void messagesSpeakGerman();
    void qtDialogsSpeakGerman();
    void commandLineSpeaksGerman_data();
    void commandLineSpeaksGerman();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void filesStayAsInEnglish();
};

// Runs before every other slot, so each test after it finds the German catalogues installed in
// this process.
void TstGerman::initTestCase()
{
    // The test's own locale chose German, as the program's start chooses it.
    QCOMPARE(Translations::install(), QStringLiteral("de"));
}

// Each row names a window, a control's object name, the string shown() is to read and the exact
// German text. The counts such as "4" come from small.db, which windowsSpeakGerman loads and fully
// selects.
void TstGerman::windowsSpeakGerman_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<QString>("what");    // text (a label's, button's or frame's), accessibleName, windowTitle
    QTest::addColumn<QString>("expected");

    QTest::newRow("main title") << "main"
                                << ""
                                << "windowTitle"
                                << "Tandemix5.2 - Die nächste Iteration";
    QTest::newRow("main Select Charsets") << "main"
                                          << "CmdSelectChars"
                                          << "accessibleName"
                                          << "Pools wählen";
    QTest::newRow("main Generate") << "main"
                                   << "Generate"
                                   << "accessibleName"
                                   << "Generieren!!";
    QTest::newRow("main history file") << "main"
                                       << "ChkWrite"
                                       << "text"
                                       << "Verlauf speichern...";
    QTest::newRow("main history heading") << "main"
                                          << "LblHistoryStat"
                                          << "text"
                                          << "Verlauf!! -- Derzeit leer";
    QTest::newRow("main counts") << "main"
                                 << "LblChar1"
                                 << "text"
                                 << "Figuren in Pool 1: 4";
    // The comparison is exact, so the trailing space belongs to the expected title.
    QTest::newRow("selector title") << "selector"
                                    << ""
                                    << "windowTitle"
                                    << "Tandemix-Figurenauswahl V2.1 ";
    QTest::newRow("selector Select ALL") << "selector"
                                         << "CmdAll1"
                                         << "text"
                                         << "ALLE wählen";
    QTest::newRow("selector filter") << "selector"
                                     << "OptFemale0"
                                     << "text"
                                     << "Nur Frauen";
    QTest::newRow("selector filter's frame") << "selector"
                                             << "FraGender1"
                                             << "text"
                                             << "Geschlecht...";
    QTest::newRow("selector count") << "selector"
                                    << "LblCount0"
                                    << "text"
                                    << "Figuren gesamt: 4";
    QTest::newRow("selector load") << "selector"
                                   << "CmdLoadDb"
                                   << "text"
                                   << "DB laden...";
    QTest::newRow("bio frame") << "bio"
                               << "FraFrame"
                               << "text"
                               << "Alles über Ann";
    // The bio text is compared whole, so its line breaks and the order of its fields are part of
    // what is checked.
    QTest::newRow("bio text") << "bio"
                              << "LblBio"
                              << "text"
                              << "Name: Ann\nAuftritte: Somewhere\nGeschlecht: Frau\nA bio.";
    QTest::newRow("splash") << "splash"
                            << "Label2"
                            << "text"
                            << "Schließt in...";
    QTest::newRow("browser search") << "browser"
                                    << "CmdSearch"
                                    << "text"
                                    << "Suchen";
    QTest::newRow("browser strip") << "browser"
                                   << "Label1"
                                   << "text"
                                   << "DU BIST HIER.";
    QTest::newRow("statistics heading") << "statistics"
                                        << "LblHeading"
                                        << "text"
                                        << "Sitzungsstatistik!";
    QTest::newRow("statistics choice") << "statistics"
                                       << "OptSet2"
                                       << "text"
                                       << "Pool 2";
    QTest::newRow("batch go") << "batch"
                              << "CmdGenerate"
                              << "text"
                              << "LOS!!";
    QTest::newRow("batch count") << "batch"
                                 << "LblCount"
                                 << "text"
                                 << "0 Paarungen erzeugt!";
    QTest::newRow("about title") << "about"
                                 << ""
                                 << "windowTitle"
                                 << "Über tX5";
    QTest::newRow("about credits") << "about"
                                   << "CmbCredit"
                                   << "accessibleName"
                                   << "Mitwirkende";
}

void TstGerman::windowsSpeakGerman()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    MainWindowRig rig;
    rig.loadAndSelectAll(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"));
    QWidget* w = rig.showWindow(window);
    // findChild searches every descendant. A name matching none yields null, and QVERIFY2 then
    // reports that name.
    const QWidget* c = control.isEmpty() ? w : w->findChild<QWidget*>(control);
    QVERIFY2(c, qPrintable(control));
    QCOMPARE(shown(c, what), expected);
}

void TstGerman::messagesSpeakGerman()
{
    // No databank is loaded here; the missing path lies in the rig's work folder, so it exists
    // nowhere.
    MainWindowRig rig;
    // A databank that is not there: the selector's message, as the prompter is asked it.
    const QString missing = rig.work.filePath(QStringLiteral("gone.db"));
    rig.click(QStringLiteral("CmdSelectChars"));
    rig.prompter.answer(missing);
    // The answer queued just before is taken by the open dialog this click raises. Loading the
    // path then fails, and exactly one message is expected.
    rig.click(QStringLiteral("CmdLoadDb"));
    const QList<ScriptedPrompter::Question> messages = rig.prompter.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Weitermachen nicht möglich"));
    QCOMPARE(messages[0].text, QStringLiteral("Beim Laden der Datei ist ein Fehler aufgetreten:\n") + missing);
    // The open dialog before it.
    QCOMPARE(rig.prompter.asked().first().title, QStringLiteral("Figuren-Datenbank öffnen"));
    // Checks that the filter string is translated along with the dialog's title.
    QCOMPARE(rig.prompter.asked().first().request.filter, QStringLiteral("(*.db) Datenbankdatei | *.db"));

    // The status display after charsets of one character each.
    rig.window->MakeLists(charsetOf({QStringLiteral("Ann|b|s|F")}), charsetOf({QStringLiteral("Bob|b|s|M")}));
    // With one character in each charset, the status display reports too few characters.
    QCOMPARE(rig.window->status(), QStringLiteral("FEHLER>> Zu wenige Figuren!!  Noch mal!"));
}

void TstGerman::qtDialogsSpeakGerman()
{
    // Qt's own buttons come in German too (Debian's qt6-translations-l10n, which setup.sh
    // installs): the file dialogs' and the input box's Cancel.
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The button texts of QDialogButtonBox come from Qt's own catalogue, so this passes only while
    // that German catalogue is loaded in this process.
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

void TstGerman::commandLineSpeaksGerman_data()
{
    // The out and err columns hold substrings, each of which must appear somewhere in the matching
    // output. The exit codes expected are 0 for help, 1 for a check with findings and 2 for a
    // usage error or an unreadable file.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("outContains");
    QTest::addColumn<QStringList>("errContains");

    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                          << QStringList{QStringLiteral("Aufruf: tandemix [Optionen] [DATEI...]"),
                                         QStringLiteral("Optionen:"), QStringLiteral("Diese Hilfe zeigen und beenden."),
                                         QStringLiteral("Bildet zufällige Paare aus erfundenen Figuren.")}
                          << QStringList{};
    // Qt's parser produces this error itself. The trailing newline and the second line are part of
    // the expected text.
    QTest::newRow("Qt's error") << QStringList{QStringLiteral("--bogus")} << 2 << QStringList{}
                                << QStringList{QStringLiteral(
                                       "tandemix: Unbekannte Option 'bogus'.\nMehr dazu mit 'tandemix --help'.\n")};
    QTest::newRow("our error") << QStringList{QStringLiteral("a.db"), QStringLiteral("b.db")} << 2 << QStringList{}
                               << QStringList{
                                      QStringLiteral("tandemix: Es wird nur eine Datenbank auf einmal geöffnet")};
    QTest::newRow("seed") << QStringList{QStringLiteral("--seed"), QStringLiteral("x")} << 2 << QStringList{}
                          << QStringList{QStringLiteral("--seed nimmt eine ganze Zahl")};
    const QString findings = QStringLiteral(TANDEMIX_FIXTURES "/check/findings.db");
    QTest::newRow("check")
        << QStringList{QStringLiteral("--check"), findings} << 1
        << QStringList{findings + QStringLiteral(":2: warning: Figurenzeile vor der ersten Set-Überschrift"),
                       findings + QStringLiteral(":10: warning: kein Bild: NOBODYPICTURED.jpg (ohne Rücksicht"),
                       QStringLiteral("; lege NOBODYPICTURED.jpg in den Ordner images neben der Datenbank\n"),
                       findings + QStringLiteral(": 3 Sets, 10 Figuren, 12 Befunde\n")}
        << QStringList{};
    // Only the part up to the colon is expected. Whatever the system reports as the reason after
    // it is not checked.
    QTest::newRow("check, no file") << QStringList{QStringLiteral("--check"), QStringLiteral("/nonexistent/x.db")} << 2
                                    << QStringList{}
                                    << QStringList{QStringLiteral("/nonexistent/x.db: kann nicht gelesen werden: ")};
}

void TstGerman::commandLineSpeaksGerman()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, outContains);
    QFETCH(QStringList, errContains);
    // Only LANG is set, so these rows show the German a plain de_DE locale gives. On a mismatch
    // the whole output is printed.
    const Run run = runProgram(arguments, {QStringLiteral("LANG=de_DE.UTF-8")});
    QCOMPARE(run.exitCode, exitCode);
    for (const QString& text : outContains)
        QVERIFY2(run.out.contains(text), qPrintable(run.out));
    for (const QString& text : errContains)
        QVERIFY2(run.err.contains(text), qPrintable(run.err));
}

void TstGerman::languageFollowsTheLocale_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<bool>("german");

    // Each row gives the locale variables for one run and whether --help must come out in German.
    // Together they cover which of LC_ALL, LC_MESSAGES, LANG and LANGUAGE decides the language.
    QTest::newRow("LANG") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << true;
    QTest::newRow("Austrian") << QStringList{QStringLiteral("LANG=de_AT.UTF-8")} << true;
    QTest::newRow("LC_ALL over LANG") << QStringList{QStringLiteral("LC_ALL=de_DE.UTF-8"),
                                                     QStringLiteral("LANG=en_US.UTF-8")}
                                      << true;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{QStringLiteral("LC_MESSAGES=de_DE.UTF-8"), QStringLiteral("LANG=en_US.UTF-8")} << true;
    QTest::newRow("LC_ALL English") << QStringList{QStringLiteral("LC_ALL=en_US.UTF-8"),
                                                   QStringLiteral("LANG=de_DE.UTF-8")}
                                    << false;
    QTest::newRow("no translation") << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << false;
    // The rows "no translation" and "LANGUAGE's second choice" expect English for fr_FR alone, but
    // German when LANGUAGE lists de after fr.
    QTest::newRow("LANGUAGE's second choice")
        << QStringList{QStringLiteral("LANGUAGE=fr:de"), QStringLiteral("LANG=fr_FR.UTF-8")} << true;
    // English listed first in LANGUAGE wins over a German LANG.
    QTest::newRow("LANGUAGE, English first")
        << QStringList{QStringLiteral("LANGUAGE=en:de"), QStringLiteral("LANG=de_DE.UTF-8")} << false;
    QTest::newRow("C") << QStringList{QStringLiteral("LC_ALL=C")} << false;
    // LC_ALL set to C, with or without .UTF-8, keeps English even when LANGUAGE asks for German.
    QTest::newRow("C over LANGUAGE") << QStringList{QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("LANGUAGE=de")}
                                     << false;
    // An empty list leaves none of the four variables set, since runProgram removed the inherited
    // ones, and English is expected.
    QTest::newRow("nothing set") << QStringList{} << false;
}

void TstGerman::languageFollowsTheLocale()
{
    QFETCH(QStringList, locale);
    QFETCH(bool, german);
    // --help serves as the probe because its last line exists in both languages and the program
    // exits 0 in either.
    const Run run = runProgram({QStringLiteral("--help")}, locale);
    QCOMPARE(run.exitCode, 0);
    const QString help =
        german ? QStringLiteral("Diese Hilfe zeigen und beenden.") : QStringLiteral("Show this help and exit.");
    QVERIFY2(run.out.contains(help), qPrintable(run.out));
}

void TstGerman::filesStayAsInEnglish()
{
    QTemporaryDir german;
    QTemporaryDir english;
    writeSessionFiles(german.path());
    // Writes the same session again under the C locale's translations, then reinstalls the German
    // ones and checks that the returned language is "de" again.
    Translations::install(QLocale::c());
    writeSessionFiles(english.path());
    QCOMPARE(Translations::install(), QStringLiteral("de"));
    for (const char* file : {"history.txt", "table.out", "stats.csv"}) {
        const QByteArray written = bytesOf(german.filePath(QLatin1String(file)));
        // More than 20 bytes rules out an empty file and the 9-byte "(missing)" of bytesOf.
        // Without this check, two unwritten files would compare equal.
        QVERIFY2(written.size() > 20, file);
        QCOMPARE(written, bytesOf(english.filePath(QLatin1String(file))));
    }
    // The CSV's titles are the ones spreadsheets have always been given.
    QVERIFY(bytesOf(german.filePath(QStringLiteral("stats.csv"))).contains("Who matched with whom"));
}

// Returns a new TstGerman with no parent, so the caller owns it.
QObject* makeTstGerman()
{
    return new TstGerman;
}

#include "GermanTests.moc"
