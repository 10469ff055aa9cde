#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// Reads a text file by lines. UTF-8 when the file starts with a UTF-8 byte-order mark or is
// valid UTF-8 throughout, Windows-1252 otherwise. A line ends at CR LF, a lone CR or a lone LF.
namespace TextReader
{

struct Result {
    QStringList lines;
    bool ok = true;
    QString error;      // why reading failed; the lines read before the failure are kept
    bool opened = true; // false when the file could not be opened at all (nothing was read)
    // How the text was decoded, and the first line (from 1, blank lines counted) whose
    // bytes are not valid UTF-8: the reason for Windows-1252, or in a file marked as UTF-8
    // the first line that holds replacement characters. 0 when every line is valid.
    bool windows1252 = false;
    qsizetype firstInvalidUtf8Line = 0;
};

enum class Keep { AllLines, NonBlankLines };

// NonBlankLines drops lines that are empty or hold only spaces (a tab is not a blank).
Result read(QIODevice& device, Keep keep = Keep::AllLines);
// Refuses folders and anything that is not a regular file (a FIFO would block the read).
Result readFile(const QString& path, Keep keep = Keep::AllLines);

bool isBlank(QStringView line);

} // namespace TextReader
