#pragma once

#include "databank/DatabankCheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

struct SaveResult;

// A databank file open for editing: its sets in file order, the characters of each set, and
// every change to them undoable. What the editor does not touch stays as the file had it,
// byte for byte: comment and blank lines, fields after the fourth, the spacing, each line's
// own line end and the file's encoding (UTF-8 with or without a byte-order mark, Windows-1252,
// UTF-16). Opening a file and saving it unchanged writes the same bytes.
//
// Set s is the s-th "[" header of the file (from 0) with the lines up to the next header;
// row r of a set is its r-th character line. Lines are counted from 1, blank lines
// included, as the checker and an editor count them.
//
// The checker's findings are kept up to date after every change: the same findings, in the
// same order and with the same messages, as `tandemix --check` gives for bytes(), plus
// SamePicture, which only the editor looks for. Typing re-checks only the lines whose
// findings it can change.
//
// For the window: openBytes() returns whether the bytes were taken (and why not); lineOf()
// and the other line numbers are qsizetype; besides the calls first planned there are
// setLine(), setAt(), lineCount(), fieldProblem(), endTyping(), takeNotice(), changedLine()
// and setUnmodified(). A finding's name is a view that stays valid until the next change.
class DatabankDocument
{
    Q_DECLARE_TR_FUNCTIONS(DatabankDocument)

public:
    enum class Field { Name, Bio, Source };
    enum class Gender { Male, Female, Unknown };

    struct OpenResult {
        bool ok = false;
        QString problem; // why the file could not be opened, for the user
    };

    DatabankDocument();
    ~DatabankDocument();
    DatabankDocument(const DatabankDocument&) = delete;
    DatabankDocument& operator=(const DatabankDocument&) = delete;
    DatabankDocument(DatabankDocument&&) noexcept;
    DatabankDocument& operator=(DatabankDocument&&) noexcept;

    // A new databank ("New Databank..."): no lines, UTF-8 without a mark, lines ending in
    // CR LF (what the program's other files and Windows editors use; the reader takes any).
    // The same as a default-constructed document.
    static DatabankDocument empty();

    // Reads the file: refused (ok false, and the document unchanged) when it cannot be read,
    // is no text or passes the program's limits. A successful open clears the undo history.
    OpenResult open(const QString& path);
    // The same from bytes already read (tests, the fuzzer). False when they are no text.
    bool openBytes(const QByteArray& bytes, QString* problem = nullptr);

    // The file as save() would write it.
    QByteArray bytes() const;
    // Writes bytes() through the program's one safe writer: the old file stays whole until
    // the new one is complete. Marks the document unmodified on success.
    SaveResult save(const QString& path);

    // ---- structure
    int setCount() const;
    // The header line as the set lists show it, brackets included: "[Sea Tales]".
    QString setName(int set) const;
    int characterCount(int set) const;
    QString field(int set, int row, Field f) const;
    Gender gender(int set, int row) const;
    // The file line (from 1) of a set's header and of a character.
    qsizetype setLine(int set) const;
    qsizetype lineOf(int set, int row) const;
    // The character on a file line (a finding's line): false when the line holds none.
    bool findCharacter(qsizetype line, int& set, int& row) const;
    // The set whose header stands on the line, or the set the line belongs to; -1 before
    // the first header.
    int setAt(qsizetype line) const;
    qsizetype lineCount() const;

    // ---- changes: each one a step of its own on the undo history. A refused change
    // returns false and says why in `why` (for the user); nothing changes then.
    //
    // A set's header text: brackets are added when it does not begin with "[". Renaming
    // again and again, as typing does, makes one undo step.
    bool addSet(int at, const QString& name, QString* why = nullptr);
    bool renameSet(int set, const QString& name, QString* why = nullptr);
    // The header and every line up to the next one (comments and blank lines too).
    void removeSet(int set);
    // `to` is the place the set takes among the sets once moved (0 to setCount() - 1).
    void moveSet(int from, int to);
    // A new line "Name|Bio|Source|M" (the letter left out for Gender::Unknown).
    bool addCharacter(int set, int at, const QString& name, const QString& bio = {}, const QString& source = {},
                      Gender gender = Gender::Unknown, QString* why = nullptr);
    void removeCharacter(int set, int row);
    // `toRow` is the row the character takes in `toSet` once moved.
    void moveCharacter(int fromSet, int fromRow, int toSet, int toRow);
    // Only the field's bytes change. Typing into the same field of the same character
    // again and again makes one undo step.
    bool setField(int set, int row, Field f, const QString& text, QString* why = nullptr);
    // Writes the letter as the line's Gender field ("M" or "F"; empty for Unknown), adding
    // the fields the line lacks.
    void setGender(int set, int row, Gender g);
    // Ends the step typing is merging into (the field lost the focus).
    void endTyping();

    // What a field may hold: no "|" and no line break. The text with each "|" replaced by
    // the broken bar "¦" (it looks the same and every encoding of the file can hold it),
    // each run of line breaks by one space and NUL characters left out.
    static QString soundText(const QString& typed);
    // Why a typed field would be refused, empty when it may be written as it is.
    static QString fieldProblem(Field f, const QString& text);

    // After a change that was made but needs saying: a line of a Windows-1252 file that took
    // a character Windows-1252 has not, and so became UTF-8. Empty otherwise; reading it
    // clears it.
    QString takeNotice();

    // ---- undo
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // What the menu says: "Undo Rename Set", "Redo Typing"; the bare command when there is
    // nothing to undo or redo.
    QString undoText() const;
    QString redoText() const;
    // The first line (from 1) the last change, undo or redo touched: where the window shows
    // what changed. 0 before any change.
    qsizetype changedLine() const;
    bool isModified() const;
    void setUnmodified();

    // ---- the live check
    const std::vector<DatabankCheck::Finding>& findings() const;
    // A finding's name as a string of its own, which outlives the next change; it shares the
    // document's text of the line, so the copy costs no memory of its own.
    QString findingName(const DatabankCheck::Finding& finding) const;
    // The text `tandemix --check` prints after "FILE:LINE: warning: ".
    static QString findingMessage(const DatabankCheck::Finding& finding);
    // For the missing-picture finding; none is looked for until one is given. It is kept
    // across open(): given before it, the file is read once.
    void setPictureLookup(DatabankCheck::PictureLookup hasPicture);

    // The most characters a line may hold: the windows show no more.
    static qsizetype longestLine();

private:
    struct Data;
    std::unique_ptr<Data> d;
};
