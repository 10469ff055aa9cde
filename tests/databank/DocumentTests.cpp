// The databank open for editing, without a window: files written back byte for byte, each
// change giving exactly the bytes expected and undone to the bytes before it, refusals that
// keep the format whole, the live findings against a check of the whole file, and saving.
#include "databank/DatabankCheck.h"
#include "databank/DatabankDocument.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

#include "TestFiles.h"

#include <QBuffer>
#include <QDirIterator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using DatabankCheck::Kind;
using Field = DatabankDocument::Field;
using Gender = DatabankDocument::Gender;
using Edit = std::function<bool(DatabankDocument&)>;
using Refusal = std::function<bool(DatabankDocument&, QString* why)>;

// Registering the std::function types lets QTest carry whole edits as column data: addColumn<Edit>
// and QFETCH need a type known to the metatype system.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Refusal)

namespace
{

// Both paths come from a string literal macro given at build time; the corpus path is joined to it
// at compile time, so it sits beside the fixtures folder.
const QString kFixtures = QStringLiteral(TANDEMIX_FIXTURES);
const QString kCorpus = QStringLiteral(TANDEMIX_FIXTURES "/../fuzz/corpus");

// A finding as text, all of it: where, what, and the message the user reads.
QString describe(const DatabankCheck::Finding& f)
{
    // The two-argument arg fills %3 and %4 in one pass; the message goes last, after the bar, so
    // two findings compare equal only when line, kind, text, detail, number and the text the user
    // reads all agree.
    return QStringLiteral("%1 %2 %3 %4 %5 | %6")
        .arg(f.line)
        .arg(int(f.kind))
        .arg(f.text, f.detail)
        .arg(f.number)
        .arg(f.message());
}

// What `tandemix --check` finds in these bytes.
QStringList fullCheck(QByteArray bytes, const DatabankCheck::PictureLookup& pictures = {})
{
    // The bytes are taken by value because QBuffer needs a non-const QByteArray to point at; the
    // buffer is only read, through the same TextReader path a file on disk goes through, and the
    // check then runs with the picture lookup given, empty by default.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const DatabankCheck::Report report = DatabankCheck::checkRead(TextReader::read(buffer), pictures);
    QStringList out;
    for (const auto& f : report.findings)
        out.append(describe(f));
    return out;
}

// The editor's findings; by default without the one the check of a file leaves out.
QStringList liveFindings(const DatabankDocument& document, bool samePicture = false)
{
    // Findings keep the order document.findings() gives, so a comparison also checks that the live
    // order matches the full check's order.
    QStringList out;
    for (const auto& f : document.findings())
        if (samePicture || f.kind != Kind::SamePicture)
            out.append(describe(f));
    return out;
}

// Used where both sides are documents, so the SamePicture findings, which fullCheck cannot give,
// are compared as well.
QStringList allFindings(const DatabankDocument& document)
{
    return liveFindings(document, true);
}

// Prepends the FF FE byte order mark to the UTF-16LE encoding: "[S]" becomes FF FE 5B 00 53 00 5D
// 00.
QByteArray utf16le(const QString& text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
}

// The result of openBytes is dropped, so callers rely on their bytes being accepted; the document
// is returned by value.
DatabankDocument opened(const QByteArray& bytes)
{
    DatabankDocument document;
    document.openBytes(bytes);
    return document;
}

} // namespace

// QTest runs the private slots in declaration order; each slot ending in _data supplies the rows
// for the test slot of the same name without it.
class TstDocument : public QObject
{
    Q_OBJECT

private slots:
    void writesBackUntouchedFilesByteForByte_data();
    void writesBackUntouchedFilesByteForByte();
    void readsSetsAndCharacters();
    void keepsBytesItWasOnlyLent_data();
    void keepsBytesItWasOnlyLent();
    void editsGiveExactBytesAndUndoToThePrevious_data();
    void editsGiveExactBytesAndUndoToThePrevious();
    void saysWhenALineLeavesWindows1252();
    void typingIntoOneFieldIsOneUndoStep();
    void typingKeepsTheFindingsOfAFullCheck_data();
    void typingKeepsTheFindingsOfAFullCheck();
    void refusesWhatWouldBreakTheFormat_data();
    void refusesWhatWouldBreakTheFormat();
    void soundTextReplacesWhatAFieldCannotHold_data();
    void soundTextReplacesWhatAFieldCannotHold();
    void pointsOutNamesThatShareAPicture();
    void picturesOfLongNamesGoByTheirFirstLetters_data();
    void picturesOfLongNamesGoByTheirFirstLetters();
    void findingsLeadToTheirCharacters();
    void savesAndKeepsTheOldFileOnFailure();
};

// Only .db files are taken from the fixtures, but every file under the corpus, whatever its name;
// rows are named by the root folder's last component and the relative path, so a corpus file shows
// as "corpus/<relative path>".
void TstDocument::writesBackUntouchedFilesByteForByte_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& root : {kFixtures, kCorpus}) {
        QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (root == kCorpus || path.endsWith(QLatin1String(".db")))
                QTest::newRow(qPrintable(QDir(root).dirName() + u'/' + QDir(root).relativeFilePath(path))) << path;
        }
    }
}

// Every fixture and every fuzzing input: the same bytes out, and the same findings as a check
// of the file, or refused as the reader refuses it.
void TstDocument::writesBackUntouchedFilesByteForByte()
{
    // A document that refuses the bytes must do so for a reason TextReader::notTextReason also
    // gives for the first 4096 bytes or fewer; the min keeps first() within a shorter file, since
    // first() must not ask for more bytes than there are.
    QFETCH(QString, path);
    const QByteArray bytes = TestFiles::readAll(path);
    DatabankDocument document;
    QString problem;
    if (!document.openBytes(bytes, &problem)) {
        QVERIFY(
            !TextReader::notTextReason(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 4096))).isEmpty());
        QVERIFY(!problem.isEmpty());
        return;
    }
    // An accepted file must come back unchanged byte for byte, carry the same findings as the
    // whole-file check, and not count as modified just from being opened.
    QCOMPARE(document.bytes(), bytes);
    QCOMPARE(liveFindings(document), fullCheck(bytes));
    QVERIFY(!document.isModified());
}

void TstDocument::readsSetsAndCharacters()
{
    const DatabankDocument document = opened(QByteArrayLiteral("; sample\r\n"
                                                               "stray|||M\r\n"
                                                               "[Sea Tales]\r\n"
                                                               "Ahab|A captain|Moby-Dick|m\r\n"
                                                               "\r\n"
                                                               "Ishmael|Narrator|Moby-Dick|Male\r\n"
                                                               "[Empty]\r\n"
                                                               "[Caf\xe9]\r\n"
                                                               "Zo\xeb|||F|extra\r\n"
                                                               "Nobody\r\n"));
    // Three sets, because only bracketed lines start one; [Empty] has no characters, and the stray
    // line before the first header is counted in none.
    QCOMPARE(document.setCount(), 3);
    QCOMPARE(document.setName(0), QStringLiteral("[Sea Tales]"));
    QCOMPARE(document.setName(2), QStringLiteral("[Café]"));
    QCOMPARE(document.characterCount(0), 2);
    QCOMPARE(document.characterCount(1), 0);
    QCOMPARE(document.characterCount(2), 2);
    QCOMPARE(document.field(0, 0, Field::Name), QStringLiteral("Ahab"));
    QCOMPARE(document.field(0, 0, Field::Bio), QStringLiteral("A captain"));
    QCOMPARE(document.field(0, 0, Field::Source), QStringLiteral("Moby-Dick"));
    // The single letter "m" is accepted as Male whatever its case.
    QCOMPARE(document.gender(0, 0), Gender::Male);
    QCOMPARE(document.gender(0, 1), Gender::Unknown); // the program reads "e"
    QCOMPARE(document.field(2, 0, Field::Name), QStringLiteral("Zoë"));
    QCOMPARE(document.gender(2, 0), Gender::Female);
    QCOMPARE(document.field(2, 1, Field::Bio), QString());
    QCOMPARE(document.lineOf(0, 1), qsizetype(6));
    QCOMPARE(document.setLine(2), qsizetype(8));
}

// Each row is a different encoding and line end: UTF-8 with CR LF, Windows-1252 bytes with LF, and
// UTF-16 with a mark.
void TstDocument::keepsBytesItWasOnlyLent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8, CR LF") << QByteArray("[Sea Tales]\r\nAhab|A captain|Moby-Dick|M\r\nIshmael|||x\r\n");
    QTest::newRow("Windows-1252, LF") << QByteArray("[Caf\xe9]\nZo\xeb|||F\nAhab\n");
    QTest::newRow("UTF-16") << utf16le(QStringLiteral("[Sea Tales]\r\nAhab|A captain|Moby-Dick|M\r\nIshmael|||x"));
}

// Bytes lent with fromRawData (as a fuzzer hands them on) go on being read after the lender
// wrote over them: the document holds a copy of its own, line ends included.
void TstDocument::keepsBytesItWasOnlyLent()
{
    // read is the reference opened from bytes it owns. lender starts as a shared copy of bytes,
    // but the non-const data() call gives it a buffer of its own, so fill overwrites exactly the
    // bytes that were lent while bytes stays the expected file.
    QFETCH(QByteArray, bytes);
    const DatabankDocument read = opened(bytes);
    QByteArray lender = bytes;
    DatabankDocument document;
    QVERIFY(document.openBytes(QByteArray::fromRawData(lender.data(), lender.size())));
    lender.fill('|');
    QCOMPARE(document.bytes(), bytes);
    QCOMPARE(liveFindings(document, true), liveFindings(read, true));
    QCOMPARE(document.field(0, 0, Field::Name), read.field(0, 0, Field::Name));
    const QString before = document.field(0, 0, Field::Bio);
    // An edit and its undo after the overwrite show that undo rebuilds from the document's own
    // copy and not from the lent buffer.
    QVERIFY(document.setField(0, 0, Field::Bio, QStringLiteral("Whaler")));
    document.undo();
    QCOMPARE(document.field(0, 0, Field::Bio), before);
    QCOMPARE(document.bytes(), bytes);
}

// Each row holds a file, one change, and the exact file expected after it; the change is run by
// the test slot below.
void TstDocument::editsGiveExactBytesAndUndoToThePrevious_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QByteArray>("after");

    // Captured by value, so each Edit still holds its row, set, text and field after this function
    // returns and QTest runs it later.
    const auto typed = [](int set, int row, const QString& text, Field f = Field::Name) {
        return Edit([=](DatabankDocument& d) { return d.setField(set, row, f, text); });
    };
    // A change that cannot be refused.
    const auto act = [](const std::function<void(DatabankDocument&)>& change) {
        return Edit([change](DatabankDocument& d) {
            change(d);
            return true;
        });
    };
    const auto gender = [act](int set, int row, Gender g) {
        return act([=](DatabankDocument& d) { d.setGender(set, row, g); });
    };
    const auto moveCharacter = [act](int fromSet, int fromRow, int toSet, int toRow) {
        return act([=](DatabankDocument& d) { d.moveCharacter(fromSet, fromRow, toSet, toRow); });
    };
    const auto removeCharacter = [act](int set, int row) {
        return act([=](DatabankDocument& d) { d.removeCharacter(set, row); });
    };
    const auto removeSet = [act](int set) { return act([=](DatabankDocument& d) { d.removeSet(set); }); };
    const auto moveSet = [act](int from, int to) { return act([=](DatabankDocument& d) { d.moveSet(from, to); }); };

    // Fields: only the field's bytes change.
    QTest::newRow("name, UTF-8, LF") << QByteArray("[S]\nAl|bio|src|M\n") << typed(0, 0, QStringLiteral("Zoë"))
                                     << QByteArray("[S]\nZo\xc3\xab|bio|src|M\n");
    // Only the Bio bytes " b " are replaced: the blank after "Al" and the extra fifth field stay
    // as they were.
    QTest::newRow("bio keeps spacing and extra fields")
        << QByteArray("[S]\r\nAl | b |s|M|x\r\n") << typed(0, 0, QStringLiteral("new"), Field::Bio)
        << QByteArray("[S]\r\nAl |new|s|M|x\r\n");
    // The empty Bio is filled in so the Source lands in the third field; no bar is added for the
    // absent Gender.
    QTest::newRow("source added to a Name alone")
        << QByteArray("[S]\nAl\n") << typed(0, 0, QStringLiteral("Book"), Field::Source)
        << QByteArray("[S]\nAl||Book\n");
    QTest::newRow("emptied Bio") << QByteArray("[S]\nAl|long bio|s|F") << typed(0, 0, QString(), Field::Bio)
                                 << QByteArray("[S]\nAl||s|F");
    // The line already holds Windows-1252 bytes, so é is written as the single byte E9.
    QTest::newRow("Windows-1252 stays") << QByteArray("[S]\r\nJos\xe9|b|s|M\r\n")
                                        << typed(0, 0, QStringLiteral("café"), Field::Bio)
                                        << QByteArray("[S]\r\nJos\xe9|caf\xe9|s|M\r\n");
    // € is 0x80 in Windows-1252; the literal is split after "\x80" because "\x805" would be read
    // as one longer hex escape.
    QTest::newRow("Windows-1252 file, ASCII line takes it")
        << QByteArray("[S]\r\nJos\xe9|b|s|M\r\nAl|b|s|M\r\n") << typed(0, 1, QStringLiteral("\u20ac5"), Field::Bio)
        << QByteArray("[S]\r\nJos\xe9|b|s|M\r\nAl|\x80"
                      "5|s|M\r\n");
    // Windows-1252 has no byte for 日, so the whole line is rewritten in UTF-8, and the é already
    // in "José" becomes C3 A9 as well.
    QTest::newRow("Windows-1252 line that cannot hold it becomes UTF-8")
        << QByteArray("[S]\r\nJos\xe9|b|s|M\r\n") << typed(0, 0, QStringLiteral("日本"), Field::Bio)
        << QByteArray("[S]\r\nJos\xc3\xa9|\xe6\x97\xa5\xe6\x9c\xac|s|M\r\n");
    // "Ã©" in Windows-1252 is C3 A9, which reads back as UTF-8 "é": written as UTF-8 instead.
    QTest::newRow("Windows-1252 bytes that would read as UTF-8")
        << QByteArray("[S]\r\nJos\xe9|b|s|M\r\nAl|b|s|M\r\n") << typed(0, 1, QStringLiteral("Ã©"), Field::Bio)
        << QByteArray("[S]\r\nJos\xe9|b|s|M\r\nAl|\xc3\x83\xc2\xa9|s|M\r\n");
    // The EF BB BF mark at the start of the file is kept ahead of the first line.
    QTest::newRow("UTF-8 with mark, mark stays")
        << QByteArray("\xEF\xBB\xBF[S]\nAl|b|s|M\n") << typed(0, 0, QStringLiteral("Åsa"))
        << QByteArray("\xEF\xBB\xBF[S]\n\xc3\x85sa|b|s|M\n");
    QTest::newRow("mark inside the file stays") << QByteArray("[S]\n\xEF\xBB\xBF"
                                                              "Al|b|s|M\n")
                                                << typed(0, 0, QStringLiteral("Bo"))
                                                << QByteArray("[S]\n\xEF\xBB\xBF"
                                                              "Bo|b|s|M\n");
    // Both sides go through utf16le, so the file stays UTF-16LE with its mark and CR LF ends after
    // the edit.
    QTest::newRow("UTF-16") << utf16le(QStringLiteral("[S]\r\nAl|b|s|M\r\n")) << typed(0, 0, QStringLiteral("Bö"))
                            << utf16le(QStringLiteral("[S]\r\nBö|b|s|M\r\n"));

    // Gender: one letter, the fourth field, the missing fields filled empty.
    QTest::newRow("gender added") << QByteArray("[S]\nAl\n") << gender(0, 0, Gender::Female)
                                  << QByteArray("[S]\nAl|||F\n");
    QTest::newRow("gender word becomes a letter")
        << QByteArray("[S]\r\nAl|b|s|Male\r\n") << gender(0, 0, Gender::Male) << QByteArray("[S]\r\nAl|b|s|M\r\n");
    // The line ends are lone CRs and stay so; the blanks after the old letter are dropped with it.
    QTest::newRow("gender blanks go") << QByteArray("[S]\rAl|b|s|M  \r") << gender(0, 0, Gender::Female)
                                      << QByteArray("[S]\rAl|b|s|F\r");
    // Unknown writes an empty fourth field, and the bar before the extra field keeps "x" in the
    // fifth.
    QTest::newRow("gender cleared, extra field kept")
        << QByteArray("[S]\nAl|b|s|F|x\n") << gender(0, 0, Gender::Unknown) << QByteArray("[S]\nAl|b|s||x\n");

    // Sets.
    QTest::newRow("set added to a new databank")
        << QByteArray() << Edit([](DatabankDocument& d) { return d.addSet(0, u"Heroes"_qs); })
        << QByteArray("[Heroes]\r\n");
    // The only line end in the file is CR, and the new header takes it.
    QTest::newRow("set added at the end, CR")
        << QByteArray("[S]\rAl|b|s|M\r") << Edit([](DatabankDocument& d) { return d.addSet(1, u"T"_qs); })
        << QByteArray("[S]\rAl|b|s|M\r[T]\r");
    // A name already starting with "[" is written as given, "[New] x"; the new first line gets the
    // file's LF, and the old last line still has no end.
    QTest::newRow("set added first, file without a last line end")
        << QByteArray("[S]\nAl|b|s|M") << Edit([](DatabankDocument& d) { return d.addSet(0, u"[New] x"_qs); })
        << QByteArray("[New] x\n[S]\nAl|b|s|M");
    // The old last line gains the file's CR LF so the header starts on a line of its own, and the
    // new header, now last, has none, so the file still ends without one.
    QTest::newRow("set added after a last line without an end")
        << QByteArray("[S]\r\nAl|b|s|M") << Edit([](DatabankDocument& d) { return d.addSet(1, u"T"_qs); })
        << QByteArray("[S]\r\nAl|b|s|M\r\n[T]");
    // Only the header bytes change; the comment above the header and the character below it are
    // untouched.
    QTest::newRow("set renamed") << QByteArray("; c\r\n[A]\r\nx|||M\r\n")
                                 << Edit([](DatabankDocument& d) { return d.renameSet(0, u"Sea"_qs); })
                                 << QByteArray("; c\r\n[Sea]\r\nx|||M\r\n");
    // Everything from the header up to the next header goes: the comment, the character and the
    // blank line.
    QTest::newRow("set removed with its comments")
        << QByteArray("[A]\n;c\nx|||M\n\n[B]\ny|||F\n") << removeSet(0) << QByteArray("[B]\ny|||F\n");
    // The LF that ended "x|||M" goes with the removed set, so "[A]\nx|||M" is left without a last
    // line end, as the file was before.
    QTest::newRow("last set removed, file still without a last line end")
        << QByteArray("[A]\nx|||M\n[B]\ny|||F") << removeSet(1) << QByteArray("[A]\nx|||M");
    // The moved block keeps its own LF after "[B]"; the CR LF that ended "x|||M" now ends "y|||F"
    // between the blocks, and "x|||M", now last, has no end, as the last line had before.
    QTest::newRow("set moved up, lines and ends kept")
        << QByteArray("[A]\r\n;a\r\nx|||M\r\n[B]\ny|||F") << moveSet(1, 0)
        << QByteArray("[B]\ny|||F\r\n[A]\r\n;a\r\nx|||M");
    QTest::newRow("set moved down past two")
        << QByteArray("[A]\nx|||M\n[B]\n[C]\nz|||F\n") << moveSet(0, 2) << QByteArray("[B]\n[C]\nz|||F\n[A]\nx|||M\n");

    // Characters.
    QTest::newRow("character added, most common line end")
        << QByteArray("[S]\r\nA|||M\r\nB|||M\n[T]\r\n") << Edit([](DatabankDocument& d) {
               return d.addCharacter(0, 2, u"Cé"_qs, u"bio"_qs, u"src"_qs, Gender::Female);
           })
        << QByteArray("[S]\r\nA|||M\r\nB|||M\n"
                      "C\xc3\xa9|bio|src|F\r\n[T]\r\n");
    // The line holds an E9 byte, so the file is taken as Windows-1252 and ë is written as EB; with
    // no gender given, the new line still gets the three bars of "Zo\xeb|||".
    QTest::newRow("character added first, Windows-1252")
        << QByteArray("[S]\r\nJos\xe9|||M\r\n")
        << Edit([](DatabankDocument& d) { return d.addCharacter(0, 0, u"Zoë"_qs); })
        << QByteArray("[S]\r\nZo\xeb|||\r\nJos\xe9|||M\r\n");
    // Row 0 of an empty set goes right below the header, before the comment; the comment keeps its
    // lack of a line end.
    QTest::newRow("character added to an empty set at the end")
        << QByteArray("[S]\n;c") << Edit([](DatabankDocument& d) { return d.addCharacter(0, 0, u"A"_qs); })
        << QByteArray("[S]\nA|||\n;c");
    QTest::newRow("character removed") << QByteArray("[S]\nA|||M\r\nB|||F\n") << removeCharacter(0, 0)
                                       << QByteArray("[S]\nB|||F\n");
    // Al appears twice in S and once in T, and José in both sets, so the removals below shift
    // which lines carry the repeated-name and shared-picture findings that the test slot compares.
    const QByteArray repeated("[S]\nX|||M\nAl|||M\nAl|||M\nJos\xe9|||M\n[T]\nAl|||F\nJos\xe9|||F\n");
    QTest::newRow("character removed before repeated names")
        << repeated << removeCharacter(0, 0)
        << QByteArray("[S]\nAl|||M\nAl|||M\nJos\xe9|||M\n[T]\nAl|||F\nJos\xe9|||F\n");
    // Removing row 1 or row 2 leaves the same bytes, but the findings are compared in either case,
    // so the one about the repeated name must move to the remaining line.
    QTest::newRow("the first of repeated names removed")
        << repeated << removeCharacter(0, 1)
        << QByteArray("[S]\nX|||M\nAl|||M\nJos\xe9|||M\n[T]\nAl|||F\nJos\xe9|||F\n");
    // The emptied set keeps its header; the moved line lands at row 0 of S, above X.
    QTest::newRow("a set's only character moved out of it")
        << QByteArray("[S]\nX|||M\n[T]\nJos\xe9|||F\n") << moveCharacter(1, 0, 0, 0)
        << QByteArray("[S]\nJos\xe9|||F\nX|||M\n[T]\n");
    QTest::newRow("character moved down in its set")
        << QByteArray("[S]\nA|||M\nB|||F\n;c\n") << moveCharacter(0, 0, 0, 1) << QByteArray("[S]\nB|||F\nA|||M\n;c\n");
    // Row 1 of B is after y; "y|||F" gains an LF and the moved "x|||M" becomes the last line,
    // still without an end.
    QTest::newRow("character moved to another set's end")
        << QByteArray("[A]\nx|||M\nz|||M\n[B]\ny|||F") << moveCharacter(0, 0, 1, 1)
        << QByteArray("[A]\nz|||M\n[B]\ny|||F\nx|||M");
    QTest::newRow("character moved up into another set")
        << QByteArray("[A]\nx|||M\n[B]\ny|||F\nw|||F\n") << moveCharacter(1, 1, 0, 0)
        << QByteArray("[A]\nw|||F\nx|||M\n[B]\ny|||F\n");
}

// The bytes after a change, the findings against a check of those bytes, and undo and redo
// back and forth between exactly the two files.
void TstDocument::editsGiveExactBytesAndUndoToThePrevious()
{
    // The change must succeed, give exactly after with the findings of a fresh check and of a
    // fresh open, then undo and redo must each restore one file exactly along with the modified
    // and undo or redo state.
    QFETCH(QByteArray, before);
    QFETCH(Edit, edit);
    QFETCH(QByteArray, after);

    DatabankDocument document = opened(before);
    QCOMPARE(document.bytes(), before);
    QVERIFY(edit(document));
    QCOMPARE(document.bytes(), after);
    QCOMPARE(liveFindings(document), fullCheck(after));
    QCOMPARE(allFindings(document), allFindings(opened(after)));
    QVERIFY(document.isModified());
    QVERIFY(document.canUndo());

    document.undo();
    QCOMPARE(document.bytes(), before);
    QCOMPARE(liveFindings(document), fullCheck(before));
    QCOMPARE(allFindings(document), allFindings(opened(before)));
    QVERIFY(!document.isModified());
    QVERIFY(!document.canUndo());

    document.redo();
    QCOMPARE(document.bytes(), after);
    QCOMPARE(liveFindings(document), fullCheck(after));
    QVERIFY(!document.canRedo());
}

// A line that leaves Windows-1252 is said once; a file that stays in it says nothing.
void TstDocument::saysWhenALineLeavesWindows1252()
{
    // café fits Windows-1252, so the Bio is written as E9 on the same line and no notice is given.
    DatabankDocument document = opened(QByteArrayLiteral("[S]\r\nJos\xe9|||M\r\n"));
    QVERIFY(document.setField(0, 0, Field::Bio, u"café"_qs));
    QCOMPARE(document.takeNotice(), QString());
    // Ł has no Windows-1252 byte, so the new line alone is written in UTF-8 (C5 81) while José's
    // line keeps E9; takeNotice empties the notice it returns.
    QVERIFY(document.addCharacter(0, 1, u"Łukasz"_qs));
    QVERIFY(document.takeNotice().contains(u"written in UTF-8"_qs));
    QCOMPARE(document.takeNotice(), QString());
    QCOMPARE(document.bytes(), QByteArray("[S]\r\nJos\xe9|caf\xe9||M\r\n\xc5\x81ukasz|||\r\n"));
}

// Undo steps are counted here: three setField calls on one Name become one "Typing" step, and the
// step names show in undoText and redoText.
void TstDocument::typingIntoOneFieldIsOneUndoStep()
{
    const QByteArray before("[S]\nAl|b|s|M\nBo|b|s|F\n");
    DatabankDocument document = opened(before);
    // With nothing to undo, the text is plain "Undo".
    QCOMPARE(document.undoText(), QStringLiteral("Undo"));
    for (const QString& typed : {u"A"_qs, u"Ad"_qs, u"Ada"_qs})
        QVERIFY(document.setField(0, 0, Field::Name, typed));
    QCOMPARE(document.undoText(), QStringLiteral("Undo Typing"));
    // Another field is another step; so is the same field after it lost the focus.
    QVERIFY(document.setField(0, 0, Field::Bio, u"x"_qs));
    // endTyping closes the step, so the next change to the same Bio starts a new one; the three
    // undos below go xy to x, x to b, and Ada back to Al.
    document.endTyping();
    QVERIFY(document.setField(0, 0, Field::Bio, u"xy"_qs));
    QCOMPARE(document.bytes(), QByteArray("[S]\nAda|xy|s|M\nBo|b|s|F\n"));
    document.undo();
    QCOMPARE(document.bytes(), QByteArray("[S]\nAda|x|s|M\nBo|b|s|F\n"));
    QCOMPARE(document.changedLine(), qsizetype(2));
    document.undo();
    QCOMPARE(document.bytes(), QByteArray("[S]\nAda|b|s|M\nBo|b|s|F\n"));
    document.undo();
    QCOMPARE(document.bytes(), before);
    QVERIFY(!document.canUndo());
    QCOMPARE(document.redoText(), QStringLiteral("Redo Typing"));

    // Saved in the middle of typing: the saved state stays reachable.
    document.redo();
    // The redone state is marked as saved; the "Adam" change that follows becomes a step of its
    // own, so one undo lands exactly on the saved bytes and the document is unmodified again.
    document.setUnmodified();
    QVERIFY(document.setField(0, 0, Field::Name, u"Adam"_qs));
    QVERIFY(document.isModified());
    document.undo();
    QVERIFY(!document.isModified());
    QCOMPARE(document.bytes(), QByteArray("[S]\nAda|b|s|M\nBo|b|s|F\n"));
}

// One typed change: a field of a character, or a set's name when row is negative.
struct Typed {
    int set;
    int row; // -1: the set's name
    Field field;
    QString text;
};
using Typing = QList<Typed>;
// Needed so a whole list of typed changes can be one QTest column.
Q_DECLARE_METATYPE(Typing)

void TstDocument::typingKeepsTheFindingsOfAFullCheck_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Typing>("typing");

    const QByteArray bank("[A]\nAl|||M\nBo|||F\nAl|||M\nCy|||M\n[B]\nAl|||F\nDee|||F\n[A]\nEve|||F|x\n");
    QTest::newRow("the first of a repeated Name renamed, and back")
        << bank << Typing{{0, 0, Field::Name, u"Alf"_qs}, {0, 0, Field::Name, u"Al"_qs}};
    // Cy becomes Bo, a Name already in set 0, then D-ee, whose letters DEE match Dee in set 1.
    QTest::newRow("a Name becomes one already in the set, then another set's")
        << bank << Typing{{0, 3, Field::Name, u"Bo"_qs}, {0, 3, Field::Name, u"D-ee"_qs}};
    QTest::newRow("the later of two Names renamed away")
        << bank << Typing{{0, 2, Field::Name, u"Zed"_qs}, {1, 0, Field::Name, u"Cy"_qs}};
    // Bo's line also has a Gender field, so a Name of one blank is accepted here, unlike on a line
    // of a Name alone; "al" then matches the letters of Al.
    QTest::newRow("a Name without letters, then with")
        << bank << Typing{{0, 1, Field::Name, u"42"_qs}, {0, 1, Field::Name, u" "_qs}, {0, 1, Field::Name, u"al"_qs}};
    QTest::newRow("gender and extra field typed")
        << bank << Typing{{2, 0, Field::Source, u"x/y"_qs}, {0, 0, Field::Bio, u"a bio"_qs}};
    // The line starts at 3 + 32770 + 4 = 32777 characters; typing 32765 b's makes it 32772, still
    // over-long, and the change is accepted because it shortens the line, then "b" makes it short.
    QTest::newRow("over-long line shortened, still long, then short")
        << QByteArray("[A]\nAl|" + QByteArray(32770, 'b') + "|s|M\n[A]\n")
        << Typing{{0, 0, Field::Bio, QString(32765, u'b')}, {0, 0, Field::Bio, u"b"_qs}};
    // "[]\n" adds a fourth set with an empty name; set 1 is then renamed to "[A]", the name sets 0
    // and 2 had.
    QTest::newRow("set names typed: the first of two made another, then a third made the first")
        << bank + "[]\n"
        << Typing{{0, -1, Field::Name, u"[C]"_qs}, {1, -1, Field::Name, u"[A]"_qs}, {3, -1, Field::Name, u"[B]"_qs}};
    const QByteArray windows1252("[S]\r\nJos\xe9|||M\r\nAl|||M\r\nZo\xeb|||F\r\n");
    QTest::newRow("the first Windows-1252 line becomes UTF-8")
        << windows1252 << Typing{{0, 0, Field::Bio, u"日本"_qs}, {0, 2, Field::Bio, u"Ω"_qs}};
    QTest::newRow("a later Windows-1252 line becomes UTF-8") << windows1252 << Typing{{0, 2, Field::Bio, u"Ω"_qs}};
    QTest::newRow("an ASCII line takes Windows-1252") << windows1252 << Typing{{0, 1, Field::Bio, u"café"_qs}};
}

// Typing re-checks only some lines: at each step, and on the way back, the findings are
// those of a check of the whole file, and those of the same file freshly opened.
void TstDocument::typingKeepsTheFindingsOfAFullCheck()
{
    QFETCH(QByteArray, before);
    QFETCH(Typing, typing);

    DatabankDocument document = opened(before);
    QList<QByteArray> files{before};
    for (const Typed& t : typing) {
        QString why;
        // A negative row means the set's name, which goes through renameSet; otherwise the field
        // is set.
        const bool done = t.row < 0 ? document.renameSet(t.set, t.text, &why)
                                    : document.setField(t.set, t.row, t.field, t.text, &why);
        QVERIFY2(done, qPrintable(why));
        // Each typed change is closed at once, so there is one undo step per change and the undo
        // loop below can walk back file by file.
        document.endTyping();
        files.append(document.bytes());
        QCOMPARE(liveFindings(document), fullCheck(files.back()));
        QCOMPARE(allFindings(document), allFindings(opened(files.back())));
    }
    // files holds before plus one file per change, so undoing from size()-2 down to 0 compares
    // each undo with the file before that change.
    for (qsizetype k = files.size() - 2; k >= 0; --k) {
        document.undo();
        QCOMPARE(document.bytes(), files.at(k));
        QCOMPARE(allFindings(document), allFindings(opened(files.at(k))));
    }
}

void TstDocument::refusesWhatWouldBreakTheFormat_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Refusal>("edit");
    QTest::addColumn<QString>("says");

    // Row 0 has all four fields; row 1, "Bo", is a Name alone.
    const QByteArray file("[S]\nAl|b|s|M\nBo\n");
    const auto typed = [](int row, Field f, const QString& text) {
        return Refusal([=](DatabankDocument& d, QString* why) { return d.setField(0, row, f, text, why); });
    };
    QTest::newRow("bar in a Bio") << file << typed(0, Field::Bio, u"a|b"_qs) << u"cannot hold \"|\""_qs;
    QTest::newRow("LF in a Name") << file << typed(0, Field::Name, u"a\nb"_qs) << u"line break"_qs;
    QTest::newRow("CR in a Source") << file << typed(0, Field::Source, u"a\rb"_qs) << u"line break"_qs;
    QTest::newRow("NUL") << file << typed(0, Field::Source, QString(QChar(0))) << u"NUL"_qs;
    // A Name starting with "[" would turn the line into a set header; one starting with an
    // apostrophe would make it a comment.
    QTest::newRow("Name making a header") << file << typed(0, Field::Name, u"[x"_qs) << u"start a set"_qs;
    QTest::newRow("Name making a comment") << file << typed(0, Field::Name, u"'x"_qs) << u"comment"_qs;
    // Row 1 is "Bo" with no other field, so a blank Name would leave the line empty.
    QTest::newRow("Name left empty on a line of a Name alone")
        << file << typed(1, Field::Name, u"  "_qs) << u"would be empty"_qs;
    // "Al|" plus 32763 x's plus "|s|M" makes a line of 32770 characters, the number the refusal
    // gives.
    QTest::newRow("over-long line") << file << typed(0, Field::Bio, QString(32763, u'x')) << u"32770 characters"_qs;
    QTest::newRow("line break in a set name")
        << file << Refusal([](DatabankDocument& d, QString* why) { return d.renameSet(0, u"[A\r\nB]"_qs, why); })
        << u"line break"_qs;
    // 32765 x's inside brackets make a header line of 32767 characters, the number the refusal
    // gives.
    QTest::newRow("new set too long") << file << Refusal([](DatabankDocument& d, QString* why) {
        return d.addSet(0, QString(32765, u'x'), why);
    }) << u"32767 characters"_qs;
    QTest::newRow("new character with a bar") << file << Refusal([](DatabankDocument& d, QString* why) {
        return d.addCharacter(0, 0, u"A|B"_qs, {}, {}, Gender::Male, why);
    }) << u"cannot hold \"|\""_qs;
    // A Name starting with ";" would make the new line a comment.
    QTest::newRow("new character as a comment") << file << Refusal([](DatabankDocument& d, QString* why) {
        return d.addCharacter(0, 0, u";A"_qs, {}, {}, Gender::Male, why);
    }) << u"comment"_qs;
}

// A refused change says why and changes nothing, not even the undo history.
void TstDocument::refusesWhatWouldBreakTheFormat()
{
    QFETCH(QByteArray, before);
    QFETCH(Refusal, edit);
    QFETCH(QString, says);

    DatabankDocument document = opened(before);
    QString why;
    // Beyond the reason given, the bytes, the undo history and the modified flag must all stay as
    // they were when the file was opened.
    QVERIFY(!edit(document, &why));
    QVERIFY2(why.contains(says), qPrintable(why));
    QCOMPARE(document.bytes(), before);
    QVERIFY(!document.canUndo());
    QVERIFY(!document.isModified());
}

void TstDocument::soundTextReplacesWhatAFieldCannotHold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sound");
    // Each bar becomes the broken bar ¦, one for one, so "||" becomes "¦¦".
    QTest::newRow("bars") << u"A|B||C"_qs << u"A¦B¦¦C"_qs;
    // Each run of CR and LF becomes one space: "\r\n" and "\n\n" alike give a single blank.
    QTest::newRow("line breaks, one space a run") << u"one\r\ntwo\n\nthree\rfour"_qs << u"one two three four"_qs;
    // fromUtf16 with a length of 3 keeps the NUL between a and b, which soundText then drops.
    QTest::newRow("NUL left out") << QString::fromUtf16(u"a\0b", 3) << u"ab"_qs;
    QTest::newRow("already sound") << u"Zoë, a \"bard\"; [retired]"_qs << u"Zoë, a \"bard\"; [retired]"_qs;
}

void TstDocument::soundTextReplacesWhatAFieldCannotHold()
{
    QFETCH(QString, typed);
    QFETCH(QString, sound);
    QCOMPARE(DatabankDocument::soundText(typed), sound);
    // Whatever soundText returns must pass fieldProblem for a Bio.
    QVERIFY(DatabankDocument::fieldProblem(Field::Bio, sound).isEmpty());
}

void TstDocument::pointsOutNamesThatShareAPicture()
{
    DatabankDocument document = opened(QByteArrayLiteral("[A]\nAlice|||F\nBob|||M\n[B]\nAL-ICE|||F\n"
                                                         "Bob|||M\nBob|||M\n"));
    QStringList shared;
    for (const auto& f : document.findings())
        if (f.kind == Kind::SamePicture || f.kind == Kind::RepeatedName)
            shared.append(QStringLiteral("%1 %2 %3").arg(f.line).arg(int(f.kind)).arg(f.message()));
    // The same Name twice in one set is told once, as the check tells it.
    QCOMPARE(shared, QStringList({
                         QStringLiteral("5 %1 \"AL-ICE\" is shown with the picture ALICE.jpg, as the character on "
                                        "line 2 is: both show the same picture; tell the names apart by a letter A "
                                        "to Z")
                             .arg(int(Kind::SamePicture)),
                         QStringLiteral("6 %1 \"Bob\" is shown with the picture BOB.jpg, as the character on line 3 "
                                        "is: both show the same picture; tell the names apart by a letter A to Z")
                             .arg(int(Kind::SamePicture)),
                         QStringLiteral("7 %1 \"Bob\" is already in this set, on line 6: the charset lists show the "
                                        "name twice; remove one or tell them apart")
                             .arg(int(Kind::RepeatedName)),
                     }));
    // Renamed apart, and the finding goes; the picture finding follows the lookup given.
    QVERIFY(document.setField(1, 0, Field::Name, u"Alicia"_qs));
    document.setPictureLookup([](const QString& file) { return file == u"ALICIA.JPG"; });
    QStringList kinds;
    for (const auto& f : document.findings())
        kinds.append(QStringLiteral("%1 %2").arg(f.line).arg(int(f.kind)));
    QCOMPARE(kinds, QStringList({u"2 %1"_qs.arg(int(Kind::NoPicture)), u"3 %1"_qs.arg(int(Kind::NoPicture)),
                                 u"6 %1"_qs.arg(int(Kind::NoPicture)), u"6 %1"_qs.arg(int(Kind::SamePicture)),
                                 u"7 %1"_qs.arg(int(Kind::RepeatedName)), u"7 %1"_qs.arg(int(Kind::NoPicture))}));
    // The same lookup goes to the whole-file check; liveFindings leaves SamePicture out of the
    // comparison.
    const auto lookup = [](const QString& file) { return file == u"ALICIA.JPG"; };
    QCOMPARE(liveFindings(document), fullCheck(document.bytes(), lookup));
}

void TstDocument::picturesOfLongNamesGoByTheirFirstLetters_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shared"); // the picture both show, empty when they show two
    // Bartholomew is 11 letters, so ROB completes the first 14, and what follows is ignored.
    QTest::newRow("the same first 14 letters")
        << u"Bartholomew Roberts"_qs << u"Bartholomew Robertson"_qs << u"BARTHOLOMEWROB"_qs;
    // 13 letters against 14 give two pictures, BARTHOLOMEWRO and BARTHOLOMEWROB.
    QTest::newRow("13 letters and 14") << u"Bartholomew Ro"_qs << u"Bartholomew Rob"_qs << QString();
    QTest::newRow("14 letters and 15") << u"Bartholomew Rob"_qs << u"Bartholomew Robe"_qs << u"BARTHOLOMEWROB"_qs;
    // Blanks and "!" are skipped and lower case is raised: "zzzz zzzz zzzz zz!" has 14 z's, the
    // same picture as 14 Z's.
    QTest::newRow("the last letters of the alphabet")
        << u"Zzzzzzzzzzzzzz"_qs << u"zzzz zzzz zzzz zz!"_qs << u"ZZZZZZZZZZZZZZ"_qs;
    // A. gives A and Aa gives AA: the letters must match in full.
    QTest::newRow("one letter and two") << u"A."_qs << u"Aa"_qs << QString();
    QTest::newRow("the same letters in another order") << u"Ab"_qs << u"Ba"_qs << QString();
    QTest::newRow("Z then A, against A alone") << u"Za"_qs << u"A"_qs << QString();
}

// A picture is named by the first 14 letters A to Z of a Name: names that share them share
// a picture, and the finding names it.
void TstDocument::picturesOfLongNamesGoByTheirFirstLetters()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shared);
    DatabankDocument document = opened((u"[S]\n"_qs + first + u"|||M\nOther|||F\n"_qs).toUtf8());
    QVERIFY(document.addCharacter(0, 2, second));
    QStringList pictures;
    for (const auto& f : document.findings())
        if (f.kind == Kind::SamePicture)
            pictures.append(QStringLiteral("%1 %2").arg(f.line).arg(f.text));
    QCOMPARE(pictures, shared.isEmpty() ? QStringList() : QStringList{u"4 "_qs + shared});
    // The same when the file is opened with both.
    DatabankDocument read = opened(document.bytes());
    QCOMPARE(allFindings(read), allFindings(document));
}

void TstDocument::findingsLeadToTheirCharacters()
{
    DatabankDocument document = opened(QByteArrayLiteral("x|||M\n[A]\n\n;c\nAl|||Male\n[B]\nBo|||M|x\n"));
    QStringList reached;
    for (const auto& f : document.findings()) {
        int set = -1, row = -1;
        if (document.findCharacter(f.line, set, row)) {
            QCOMPARE(document.lineOf(set, row), f.line);
            reached.append(QStringLiteral("%1:%2,%3").arg(f.line).arg(set).arg(row));
        } else {
            reached.append(QString::number(f.line));
        }
    }
    // The line before any set leads to no character of a set.
    QCOMPARE(reached, QStringList({u"1"_qs, u"5:0,0"_qs, u"7:1,0"_qs}));
    QCOMPARE(document.setAt(4), 0);
    QCOMPARE(document.setAt(1), -1);
}

void TstDocument::savesAndKeepsTheOldFileOnFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"bank.db"_qs);
    const QByteArray old("[Old]\r\nAl|b|s|M\r\n");
    TestFiles::writeBytes(path, old);

    DatabankDocument document;
    QVERIFY(document.open(path).ok);
    // 200 x's make the file well over 64 bytes, so the size limit set below cuts the save off part
    // way.
    QVERIFY(document.setField(0, 0, Field::Bio, QString(200, u'x')));
    {
        // The disk fills up half-way: the old file stays whole, and the reason is given.
        TestFiles::FileSizeLimit limit(64);
        // The limit lasts only for this scope; the message must name the file and give the size as
        // the reason.
        QVERIFY(limit.active());
        const SaveResult failed = document.save(path);
        QVERIFY(!failed.ok);
        QVERIFY2(failed.message.contains(path), qPrintable(failed.message));
        QVERIFY2(failed.message.contains(u"large"_qs), qPrintable(failed.message));
    }
    // After the failed save the disk still has the old bytes, and the edit is still marked as
    // unsaved.
    QCOMPARE(TestFiles::readAll(path), old);
    QVERIFY(document.isModified());

    // A folder is no file to write over.
    const SaveResult folder = document.save(dir.path());
    QVERIFY(!folder.ok);
    QVERIFY2(folder.message.contains(u"It is a folder."_qs), qPrintable(folder.message));

    // With the limit gone the save succeeds, clears the modified flag, and the disk holds exactly
    // document.bytes().
    const SaveResult saved = document.save(path);
    QVERIFY2(saved.ok, qPrintable(saved.message));
    QVERIFY(!document.isModified());
    QCOMPARE(TestFiles::readAll(path), document.bytes());
    QCOMPARE(TestFiles::readAll(path), QByteArray("[Old]\r\nAl|" + QByteArray(200, 'x') + "|s|M\r\n"));

    // What cannot be opened says why, and leaves the document as it was.
    const DatabankDocument::OpenResult missing = document.open(dir.filePath(u"none.db"_qs));
    QVERIFY(!missing.ok);
    QVERIFY(missing.problem.contains(u"none.db"_qs));
    QVERIFY(TestFiles::makeFifo(dir.filePath(u"fifo.db"_qs)));
    QVERIFY(!document.open(dir.filePath(u"fifo.db"_qs)).ok);
    // The size 21 keeps the NUL and " data" after "SQLite format 3", which a plain C string would
    // cut off at the NUL; the refusal names the format.
    TestFiles::writeBytes(dir.filePath(u"binary.db"_qs), QByteArray("SQLite format 3\0 data", 21));
    QVERIFY(document.open(dir.filePath(u"binary.db"_qs)).problem.contains(u"SQLite"_qs));
    // None of the failed opens replaced the file loaded before: set 0 is still [Old].
    QCOMPARE(document.setName(0), u"[Old]"_qs);
}

QObject* makeTstDocument()
{
    return new TstDocument;
}

#include "DocumentTests.moc"
