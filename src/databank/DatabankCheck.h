#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace TextReader
{
struct Result;
}

// Reads a databank as the selector loads it and lists what in it will surprise its author:
// genders the filters cannot read, lines that belong to no set, empty and repeated sets,
// repeated names, extra fields, over-long lines, missing pictures and text that was not
// UTF-8. Each finding carries its line (from 1, blank lines counted, as an editor counts).
namespace DatabankCheck
{

enum class Kind {
    GenderWord,     // text: the field as written, detail: its last letter
    GenderBlanks,   // text: the letter
    GenderLetter,   // text: the letter
    NoGender,       // number: fields on the line
    BeforeFirstSet, //
    EmptySet,       // text: the header
    RepeatedSet,    // text: the header, number: the line it stood on first
    RepeatedName,   // text: the name, number: the line it stood on first
    ExtraFields,    // number: fields on the line, text: the line's last character
    LongLine,       // number: its length
    NoPicture,      // text: the picture file looked for
    NotUtf8,        // number: 1 when the file was read as Windows-1252
    NoSet,          //
    // Found by the databank editor only: the check of a file leaves it to the picture finding.
    SamePicture, // text: the picture file, number: the line of the first name that gives it
};

struct Finding {
    qsizetype line = 0;
    Kind kind = Kind::NoSet;
    QString text;
    QString detail;
    qsizetype number = 0;
    QStringView name; // into the report's names

    // What the author reads: what is wrong, what the program does with it, the fix.
    QString message() const;
    void appendMessage(QString& out) const;
    // The same text in UTF-8: what a report written to a file or a terminal holds. The common
    // finding is put together from bytes encoded once per language.
    void appendMessageUtf8(QByteArray& out) const;

private:
    // The message of a missing picture, %1 standing for the picture's name.
    static QString noPictureText();
    struct NoPictureWords;
    static const NoPictureWords& noPictureWords();
};

struct Report {
    QString file;
    bool readable = true;
    QString error; // why the file could not be read
    bool cancelled = false;
    qsizetype sets = 0;
    qsizetype characters = 0;
    qsizetype findingCount = 0;
    // Filled only by the checks that collect (checkRead, checkFile without a sink): the
    // streaming check hands each finding on instead and keeps none.
    std::vector<Finding> findings; // by line
    // The findings' names, decoded one after another into blocks that never grow past
    // their first size, so the views stay valid.
    std::vector<QString> names;

    // "FILE:LINE: warning: MESSAGE", the form editors jump to.
    QString findingLine(const Finding& finding) const;
    void appendFindingLine(QString& out, const Finding& finding) const;
    // "FILE: 3 sets, 120 characters, 2 findings"
    QString summary() const;
    // The same without the file: "3 sets, 120 characters, 2 findings"
    QString counts() const;
};

// True when a picture of that file name (PictureName's rule, upper-cased: "ALICE.JPG")
// would be found. Null: no picture check.
using PictureLookup = std::function<bool(const QString& upperCasePictureFile)>;

// Each finding as it is made, in line order. Its name is a view that is valid only during
// the call: a sink that keeps findings copies what it needs.
using FindingSink = std::function<void(const Finding&)>;

enum class Stage { Reading, Checking };
// Told how far the check is (bytes of the file while reading, lines while checking) about
// every few milliseconds' work; returning false stops the check (the report says cancelled).
using Progress = std::function<bool(Stage stage, qint64 done, qint64 total)>;

// The file as the selector reads it; pictures are looked for in the given folders. A file
// that cannot be read (missing, a folder, a FIFO, a read error) gives readable = false.
// Collects every finding in the report.
Report checkFile(const QString& path, const QStringList& pictureFolders);
// The same for a name given byte for byte (it need not be UTF-8), handing each finding to
// the sink instead of keeping it: memory does not grow with the number of findings.
Report checkFile(const QByteArray& nativePath, const QStringList& pictureFolders, const FindingSink& sink,
                 const Progress& progress = {});
// The lines of a read that kept every line, blank ones included. Collects every finding.
Report checkRead(const TextReader::Result& read, const PictureLookup& hasPicture);
Report checkRead(const TextReader::Result& read, const PictureLookup& hasPicture, const FindingSink& sink,
                 const Progress& progress = {});

// The findings one line gives whatever stands around it, in the order checkRead gives them:
// an over-long line and, on a character line, extra fields, the gender and the picture.
// What depends on other lines (sets, repeated names and headers, the encoding) is left out.
void checkLineAlone(QByteArrayView utf8, qsizetype number, const PictureLookup& hasPicture, const FindingSink& sink);

} // namespace DatabankCheck
