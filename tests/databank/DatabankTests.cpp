// The databank without windows: the load into the set table, the record parser and the
// charset builder with its gender filters and sorting.
#include "TestFiles.h"
#include "databank/CharacterRecord.h"
#include "databank/CharsetBuilder.h"
#include "databank/Databank.h"
#include "databank/DatabankFile.h"
#include "databank/DatabankLine.h"
#include "databank/PictureName.h"

#include <QTemporaryDir>
#include <QTest>

// Qt Test drives each private slot below, running every slot whose name ends in _data first and
// then its namesake once per row that slot adds, each row's values read back through QFETCH or
// QTEST by column name.
class TstDatabank : public QObject
{
    Q_OBJECT

private slots:
    void loadBuildsTable_data();
    void loadBuildsTable();
    void secondLoadAppendsAndKeepsWidth();
    void splitter_data();
    void splitter();
    void lineKinds_data();
    void lineKinds();
    void sortedByCollatorGiven_data();
    void sortedByCollatorGiven();
    void filters_data();
    void filters();
    void sortsAcrossSetsKeepingDuplicates();
    void refusedPastTheLimits();
    // The stem of a character's picture file.
    void stripAlpha_data();
    void stripAlpha();
};

namespace
{
// Builds a selection with one true entry per set the databank reports, so buildCharset takes
// characters from every set; the vector's position k stands for set k.
std::vector<bool> allSets(const Databank& d)
{
    return std::vector<bool>(size_t(d.setCount()), true);
}
} // namespace

// Each row gives the file's lines, the set headers expected, the whole LstStor list, the table's
// rows, and the longest row. Every row list ends with one extra empty row, and only the last set's
// row carries the empty closing entry, which also counts toward maxSetSize.
void TstDatabank::loadBuildsTable_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QStringList>("stor");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("maxSetSize");

    // "y" and "z" have no bar but still count as characters, while both comment styles, ';' and
    // '\'', leave no trace in LstStor or the table; [A] holds two entries and [B] holds "z" plus
    // the closing entry, so the longest row is 2.
    QTest::newRow("two sets, comments skipped")
        << QStringList{QStringLiteral("[A]"), QStringLiteral("x|1|s|M"), QStringLiteral("; note"),
                       QStringLiteral("y"),   QStringLiteral("[B]"),     QStringLiteral("'also a note"),
                       QStringLiteral("z")}
        << QStringList{QStringLiteral("[A]"), QStringLiteral("[B]")}
        << QStringList{QStringLiteral("x|1|s|M"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("")}
        << QList<QStringList>{{QStringLiteral("x|1|s|M"), QStringLiteral("y")},
                              {QStringLiteral("z"), QStringLiteral("")},
                              {}}
        << 2;
    // Only "[" in the first position opens a set; a leading space or tab makes a character.
    QTest::newRow("indented header is a character")
        << QStringList{QStringLiteral("[A]"), QStringLiteral(" [B]"), QStringLiteral("\t[C]"), QStringLiteral("\t\t")}
        << QStringList{QStringLiteral("[A]")}
        << QStringList{QStringLiteral(" [B]"), QStringLiteral("\t[C]"), QStringLiteral("\t\t"), QStringLiteral("")}
        << QList<QStringList>{{QStringLiteral(" [B]"), QStringLiteral("\t[C]"), QStringLiteral("\t\t"),
                               QStringLiteral("")},
                              {}}
        << 4;
    // Lines before the first header belong to no set: kept in LstStor, outside the table.
    QTest::newRow("lines before any header")
        << QStringList{QStringLiteral("stray"), QStringLiteral("lost"), QStringLiteral("[A]"), QStringLiteral("found")}
        << QStringList{QStringLiteral("[A]")}
        << QStringList{QStringLiteral("stray"), QStringLiteral("lost"), QStringLiteral("found"), QStringLiteral("")}
        << QList<QStringList>{{QStringLiteral("found"), QStringLiteral("")}, {}} << 2;
    // A repeated header opens a new set rather than merging with the first one. With no characters
    // at all, the closing entry is the single LstStor item and lands in the third set's row,
    // giving maxSetSize 1.
    QTest::newRow("headers only") << QStringList{QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[A]")}
                                  << QStringList{QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[A]")}
                                  << QStringList{QStringLiteral("")}
                                  << QList<QStringList>{{}, {}, {QStringLiteral("")}, {}} << 1;
    // Even with no lines, the table has one empty row and LstStor has one closing entry, so
    // maxSetSize is 1 and never 0.
    QTest::newRow("empty file") << QStringList{} << QStringList{} << QStringList{QStringLiteral("")}
                                << QList<QStringList>{{}} << 1;
}

// Checks the raw lines through lstTemp, then walks the table through cell(), whose columns are
// 1-based: cell(s, k + 1) is row s's k-th entry.
void TstDatabank::loadBuildsTable()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sets);
    QFETCH(QStringList, stor);
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, maxSetSize);

    Databank d;
    d.load(lines);
    QCOMPARE(d.lstTemp().toStringList(), lines);
    QCOMPARE(d.setNames(), sets);
    QCOMPARE(d.LstStor().toStringList(), stor);
    QCOMPARE(d.maxSetSize(), maxSetSize);
    QCOMPARE(d.rowCount(), rows.size());
    for (qsizetype s = 0; s < rows.size(); ++s) {
        QCOMPARE(d.row(s), rows.at(s));
        QCOMPARE(d.cell(s, 0), QString()); // column 0 is never filled
        for (qsizetype k = 0; k < rows.at(s).size(); ++k)
            QCOMPARE(d.cell(s, k + 1), rows.at(s).at(k));
        // One column past a row's last entry reads as an empty string instead of failing.
        QCOMPARE(d.cell(s, rows.at(s).size() + 1), QString());
    }
    // A set index below zero or past the last row also yields an empty string, so callers may
    // probe outside the table.
    QCOMPARE(d.cell(-1, 1), QString());
    QCOMPARE(d.cell(rows.size(), 1), QString());
}

// A second load replaces the set names and the table but appends to LstStor. maxSetSize keeps the
// larger width of the earlier load, here 41, even though the new set is only three entries wide.
void TstDatabank::secondLoadAppendsAndKeepsWidth()
{
    Databank d;
    QStringList big{QStringLiteral("[Big]")};
    for (int i = 0; i < 40; ++i)
        big << QStringLiteral("c%1").arg(i);
    d.load(big);
    QCOMPARE(d.maxSetSize(), 41); // 40 characters and the closing empty read

    d.load({QStringLiteral("[Small]"), QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(d.setNames(), QStringList{QStringLiteral("[Small]")});
    QCOMPARE(d.maxSetSize(), 41);
    // The 40 characters and closing entry of the first load (41 items) stay ahead of the new "a",
    // "b" and closing entry: 44 in all.
    QCOMPARE(d.LstStor().size(), 41 + 3);
    QCOMPARE(d.LstStor().at(40), QString()); // the first load's closing entry stays at the front
    QCOMPARE(d.LstStor().toStringList().mid(41),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("")}));
    // One set plus the trailing empty row.
    QCOMPARE(d.rowCount(), 2);
    // The table is the new file's only.
    QCOMPARE(buildCharset(d, allSets(d), GenderFilter::Both).names(),
             (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// Splitter's gender output is taken from the fourth field only: its last non-blank character, with
// M or F (either case) turned into "Male" or "Female". Any other character comes back as it
// stands, and a missing or blank fourth field gives an empty string. Name, bio and source keep
// their spaces untouched.
void TstDatabank::splitter_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bio");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("gender");

    QTest::newRow("four fields, f") << "A|B|C|f"
                                    << "A"
                                    << "B"
                                    << "C"
                                    << "Female";
    QTest::newRow("M") << "A|B|C|M"
                       << "A"
                       << "B"
                       << "C"
                       << "Male";
    QTest::newRow("no bar") << "Just a name"
                            << "Just a name" << QString() << QString() << QString();
    // The word "Male" ends in 'e', which is neither M nor F, so 'e' is what comes back.
    QTest::newRow("word Male") << "A|B|C|Male"
                               << "A"
                               << "B"
                               << "C"
                               << "e";
    QTest::newRow("letter then blanks") << "A|B|C|M   "
                                        << "A"
                                        << "B"
                                        << "C"
                                        << "Male";
    QTest::newRow("blank gender") << "A|B|C|   "
                                  << "A"
                                  << "B"
                                  << "C" << QString();
    // Fields past the fourth are ignored here: "F" is read, not the final "M".
    QTest::newRow("five fields") << "A|B|C|F|extra|M"
                                 << "A"
                                 << "B"
                                 << "C"
                                 << "Female";
    QTest::newRow("unknown letter") << "A|B|C|x"
                                    << "A"
                                    << "B"
                                    << "C"
                                    << "x";
    QTest::newRow("two fields") << "A|B"
                                << "A"
                                << "B" << QString() << QString();
    QTest::newRow("empty name, spaces kept") << "| bio |  src |m" << QString() << " bio "
                                             << "  src "
                                             << "Male";
    QTest::newRow("tabs only") << "\t\t"
                               << "\t\t" << QString() << QString() << QString();
    // The last character is a whole code point, here a surrogate pair of two UTF-16 units, not one
    // unit.
    QTest::newRow("gender beyond one UTF-16 unit") << QStringLiteral("A|B|C|\U0001D510") << "A"
                                                   << "B"
                                                   << "C" << QStringLiteral("\U0001D510");
    QTest::newRow("accented fields") << QStringLiteral("\u00d6rjan|S\u00e5ga|\u00c9pop\u00e9e|m")
                                     << QStringLiteral("\u00d6rjan") << QStringLiteral("S\u00e5ga")
                                     << QStringLiteral("\u00c9pop\u00e9e") << "Male";
}

// A line's kind depends only on its first bytes: '[' in the first position makes a header, ';' or
// '\'' a comment, and nothing or only spaces a blank line. Anything else, a tab included, is a
// character. fieldCount is the number of bars plus one for every kind, headers and comments
// included.
void TstDatabank::lineKinds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fields");
    using K = DatabankLine::Kind;
    QTest::newRow("header") << QByteArray("[Sea Tales]") << int(K::Header) << 1;
    QTest::newRow("header with bars") << QByteArray("[A|B]") << int(K::Header) << 2;
    QTest::newRow("semicolon comment") << QByteArray("; Ann|b|s|F") << int(K::Comment) << 4;
    QTest::newRow("quote comment") << QByteArray("'x") << int(K::Comment) << 1;
    QTest::newRow("blank") << QByteArray("   ") << int(K::Blank) << 1;
    QTest::newRow("empty") << QByteArray() << int(K::Blank) << 1;
    QTest::newRow("indented header is a character") << QByteArray(" [Set]") << int(K::Character) << 1;
    QTest::newRow("tab is no blank") << QByteArray("\t") << int(K::Character) << 1;
    QTest::newRow("character") << QByteArray("Ann|b|s|F") << int(K::Character) << 4;
    QTest::newRow("extra fields") << QByteArray("Ann|b|s|F|x|y") << int(K::Character) << 6;
}

// An empty locale string gives the root collation, where Ö sorts as an O: "Örjan" comes before
// "Oskar" because r precedes s. Swedish collation puts Ö after Z.
void TstDatabank::sortedByCollatorGiven_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("root") << QString()
                          << QStringList{QStringLiteral("\u00d6rjan"), QStringLiteral("Oskar"), QStringLiteral("Zed")};
    QTest::newRow("Swedish, \u00d6 after Z")
        << QStringLiteral("sv_SE")
        << QStringList{QStringLiteral("Oskar"), QStringLiteral("Zed"), QStringLiteral("\u00d6rjan")};
}

// The databank sorts by the collator it is handed, whatever the process's locale.
void TstDatabank::sortedByCollatorGiven()
{
    // The collator goes into the Databank's constructor, so sorting uses it rather than any global
    // locale.
    QFETCH(QString, locale);
    const Collator collator(locale);
    Databank d(collator);
    d.load({QStringLiteral("[S]"), QStringLiteral("Zed|z|s|M"), QStringLiteral("\u00d6rjan|o|s|M"),
            QStringLiteral("Oskar|o|s|M")});
    QTEST(buildCharset(d, allSets(d), GenderFilter::Both).names(), "names");
    QCOMPARE(d.LstStor().toStringList().first(), QStringLiteral("Zed|z|s|M")); // file order kept
}

// What a line is, and how many fields it holds, as every reader of the file sees it.
void TstDatabank::lineKinds()
{
    // DatabankLine works on raw bytes, unlike Splitter, which takes a QString.
    QFETCH(QByteArray, line);
    const DatabankLine parts(line);
    QTEST(int(parts.kind()), "kind");
    QTEST(int(parts.fieldCount()), "fields");
    // The Name is the first field, the whole line without a bar.
    QCOMPARE(parts.field(0), DatabankLine::nameOf(QByteArrayView(line)));
}

// Splitter writes its four results through the references it is given.
void TstDatabank::splitter()
{
    QFETCH(QString, line);
    QString name, bio, source, gender;
    Splitter(line, name, bio, source, gender);
    QTEST(name, "name");
    QTEST(bio, "bio");
    QTEST(source, "source");
    QTEST(gender, "gender");
    // nameOfLine must agree with Splitter's first field for every row, the lines without a bar
    // included.
    QTEST(nameOfLine(line).toString(), "name");
}

// Each row lists the expected names in sorted order, then the same names in the order they stand
// in the file.
void TstDatabank::filters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("inFileOrder");

    // Gender comes from the last character of the whole line, upper-cased.
    QTest::newRow("males") << int(GenderFilter::Males)
                           << QStringList{QStringLiteral("Ann"),  QStringLiteral("Bob"), QStringLiteral("bud"),
                                          QStringLiteral("Eve "), QStringLiteral("Max"), QStringLiteral("Sam")}
                           << QStringList{QStringLiteral("Bob"), QStringLiteral("bud"),  QStringLiteral("Ann"),
                                          QStringLiteral("Max"), QStringLiteral("Eve "), QStringLiteral("Sam")};
    // "Ann" ends in 'n' and "Max|b|s|Male" ends in 'e', so both pass the male and the female
    // filter alike. "Sam|b|s|F|M" ends in M and is kept out of the females despite the F in its
    // fourth field. The trailing blank of "Eve |b|s|M " is passed over.
    QTest::newRow("females") << int(GenderFilter::Females)
                             << QStringList{QStringLiteral("Ann"), QStringLiteral("Eve "), QStringLiteral("fay"),
                                            QStringLiteral("Max"), QStringLiteral("Sue")}
                             << QStringList{QStringLiteral("Sue"), QStringLiteral("fay"), QStringLiteral("Ann"),
                                            QStringLiteral("Max"), QStringLiteral("Eve ")};
    // Sorting ignores case ("bud" falls between "Bob" and "Eve "), and the Name keeps its trailing
    // space.
    QTest::newRow("both") << int(GenderFilter::Both)
                          << QStringList{QStringLiteral("Ann"),  QStringLiteral("Bob"), QStringLiteral("bud"),
                                         QStringLiteral("Eve "), QStringLiteral("fay"), QStringLiteral("Max"),
                                         QStringLiteral("Sam"),  QStringLiteral("Sue")}
                          << QStringList{QStringLiteral("Bob"),  QStringLiteral("Sue"), QStringLiteral("bud"),
                                         QStringLiteral("fay"),  QStringLiteral("Ann"), QStringLiteral("Max"),
                                         QStringLiteral("Eve "), QStringLiteral("Sam")};
}

// The integer column is cast back to GenderFilter, since the enum itself is not registered as a
// test data type.
void TstDatabank::filters()
{
    QFETCH(int, filter);
    Databank d;
    d.load({QStringLiteral("[S]"), QStringLiteral("Bob|b|s|M"), QStringLiteral("Sue|b|s|F"),
            QStringLiteral("bud|b|s|m"), QStringLiteral("fay|b|s|f"), QStringLiteral("Ann"),
            QStringLiteral("Max|b|s|Male"), QStringLiteral("Eve |b|s|M "), QStringLiteral("Sam|b|s|F|M")});
    const Charset c = buildCharset(d, allSets(d), GenderFilter(filter));
    QTEST(c.names(), "names");
    // line(i) and name(i) address the same sorted entry, so the Name taken from the stored line
    // must match.
    for (qsizetype i = 0; i < c.size(); ++i)
        QCOMPARE(nameOfLine(c.line(i)).toString(), c.name(i));
    // The order a draw counts in: the file's, whatever the sorted list holds.
    QStringList inFileOrder;
    // fileOrder holds indices into the sorted charset, listed in the order those characters appear
    // in the file.
    for (const qint32 k : c.fileOrder())
        inFileOrder << c.name(k);
    QTEST(inFileOrder, "inFileOrder");
}

// Two entries named "alpha|1", in sets One and One again, are both kept, and "ALPHA|1" from set
// Two sits between them by file position.
void TstDatabank::sortsAcrossSetsKeepingDuplicates()
{
    Databank d;
    d.load({QStringLiteral("[One]"), QStringLiteral("delta|1"), QStringLiteral("Bravo|1"), QStringLiteral("alpha|1"),
            QStringLiteral("[Two]"), QStringLiteral("charlie|2"), QStringLiteral("ALPHA|1"), QStringLiteral("Echo|2"),
            QStringLiteral("[One again]"), QStringLiteral("alpha|1"), QStringLiteral("|nameless")});
    // Case-blind order by Name, an empty Name first; lines that compare equal stay in file order.
    QCOMPARE(buildCharset(d, {true, true, true}, GenderFilter::Both).wholeLines(),
             (QStringList{QStringLiteral("|nameless"), QStringLiteral("alpha|1"), QStringLiteral("ALPHA|1"),
                          QStringLiteral("alpha|1"), QStringLiteral("Bravo|1"), QStringLiteral("charlie|2"),
                          QStringLiteral("delta|1"), QStringLiteral("Echo|2")}));
    // Only set Two is selected, so only its three characters remain, still sorted.
    QCOMPARE(buildCharset(d, {false, true, false}, GenderFilter::Both).names(),
             (QStringList{QStringLiteral("ALPHA"), QStringLiteral("charlie"), QStringLiteral("Echo")}));
    // With no set selected, the charset is empty.
    QCOMPARE(buildCharset(d, {false, false, false}, GenderFilter::Both).size(), 0);
    // A selection wider than the table selects nothing more.
    QCOMPARE(buildCharset(d, {false, false, true, true, true}, GenderFilter::Both).names(),
             (QStringList{QStringLiteral(""), QStringLiteral("alpha")}));
}

// A file with more lines than the positions count, or together with the loads before
// more than LstStor's positions count, is refused with the usual message and a reason, and
// the databank stays as it was. (The limits are 32-bit; smaller ones reach the same code.)
void TstDatabank::refusedPastTheLimits()
{
    // The file has five lines, one of them blank, so four are kept: "[A]" and three characters.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("four.db"));
    TestFiles::writeBytes(path, "[A]\r\nx|a|b|M\r\n\r\ny|a|b|F\r\nz|a|b|M\r\n");
    DatabankFile::Watch watch;
    watch.maxLines = 3;
    // Refused by read itself: nothing is reported as opened and no lines are handed back.
    const DatabankFile::Read refused = DatabankFile::read(path, watch);
    QVERIFY(!refused.opened);
    QVERIFY(refused.lines.isEmpty());
    QCOMPARE(refused.problem, QStringLiteral("An Error occurred loading File:\n") + path +
                                  QStringLiteral("\nIt has more than 3 lines, the most a file may have."));
    watch.maxLines = 4; // the blank line is not kept, so not counted
    const DatabankFile::Read read = DatabankFile::read(path, watch);
    QVERIFY(read.problem.isEmpty());
    QCOMPARE(read.lines.size(), 4);

    // LstStor keeps "[Old]"'s one character and its closing entry: two, and this file's four
    // lines and closing entry make seven.
    Databank databank;
    // Loading the two lines directly, without the Watch, puts one character and one closing entry
    // into LstStor.
    databank.load(QStringList{QStringLiteral("[Old]"), QStringLiteral("w|a|b|F")});
    QString problem;
    watch.maxLines = 6;
    // The bound counts every line read, the header included: 2 + 4 + 1 = 7, which exceeds 6.
    QVERIFY(!DatabankFile::loadLines(databank, read.lines, path, problem, watch));
    QCOMPARE(problem, QStringLiteral("An Error occurred loading File:\n") + path +
                          QStringLiteral("\nWith the databanks loaded before, it has more than 6 lines, the most the "
                                         "program can hold."));
    // After the refusal, both the set names and LstStor still hold the earlier load unchanged.
    QCOMPARE(databank.setNames(), QStringList{QStringLiteral("[Old]")});
    QCOMPARE(databank.LstStor().size(), 2);
    watch.maxLines = 7;
    QVERIFY(DatabankFile::loadLines(databank, read.lines, path, problem, watch));
    QCOMPARE(databank.setNames(), QStringList{QStringLiteral("[A]")});
    // Only 2 + 3 characters + 1 closing entry end up stored, since the header takes no LstStor
    // entry, even though the limit counted it.
    QCOMPARE(databank.LstStor().size(), 6);
}

// StripAlpha upper-cases the name, keeps only the letters A to Z and cuts the result to 14
// letters. "Bartholomew Fitzgerald" keeps BARTHOLOMEW (11) and FIT (3).
void TstDatabank::stripAlpha_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem");
    QTest::newRow("punctuation") << "Ann-Marie O'Neil"
                                 << "ANNMARIEONEIL";
    QTest::newRow("14 letters at most") << "Bartholomew Fitzgerald"
                                        << "BARTHOLOMEWFIT";
    QTest::newRow("digits dropped") << "R2-D2"
                                    << "RD";
    QTest::newRow("no letters") << "007" << QString();
    // After upper-casing, ë, Ø and å fall outside A to Z and are dropped rather than turned into
    // plain letters.
    QTest::newRow("letters outside A-Z dropped") << QStringLiteral("Zoë Ødegård") << "ZODEGRD";
    QTest::newRow("capital accent dropped") << QStringLiteral("Zoë Émile") << "ZOMILE";
}

// pictureFileName appends ".jpg" to the stem, so a name without letters such as "007" gives just
// ".jpg".
void TstDatabank::stripAlpha()
{
    QFETCH(QString, name);
    QTEST(StripAlpha(name), "stem");
    QFETCH(QString, stem);
    QCOMPARE(pictureFileName(name), stem + QStringLiteral(".jpg"));
}

// Hands a new test object to the caller, which runs it as a Qt test.
QObject* makeTstDatabank()
{
    return new TstDatabank;
}

#include "DatabankTests.moc"
