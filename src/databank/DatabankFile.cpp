/*
 * Turns a path into a loaded databank in two steps, each giving the user's message when it fails.
 * read() asks TextReader for the file's non-blank lines under the Watch's limits and progress
 * callback, and words a refusal. loadLines() loads those lines into a copy of the databank that
 * replaces it only once the load has finished. load() runs both, and loads a part-way read too
 * whenever the file opened.
 */
#include "databank/DatabankFile.h"

#include "platform/TextReader.h"

#include <QCoreApplication>
#include <new>

namespace DatabankFile
{

namespace
{
QString loadError(const QString& path)
{
    return QCoreApplication::translate("DatabankFile", "An Error occurred loading File:\n%1").arg(path);
}
} // namespace

Read read(const QString& path, const Watch& watch)
{
    TextReader::Options options;
    options.keep = TextReader::Keep::NonBlankLines;
    options.bytesPerLine = Databank::kBytesPerLine;
    options.progress = watch.reading;
    options.maxLines = watch.maxLines;
    options.maxLineBytes = watch.maxLineBytes;
    TextReader::Result result = TextReader::readFile(path, options);
    Read out;
    out.opened = result.opened;
    out.cancelled = result.cancelled;
    // A cancelled read keeps its problem empty, so callers can tell a stop from a failure.
    if (!result.ok && !result.cancelled) {
        // A database or a binary file would load as junk: say what it is instead.
        out.problem = result.notText.isEmpty()
                          ? loadError(path)
                          : QCoreApplication::translate("DatabankFile", "%1 is not a character databank (%2).")
                                .arg(path, result.notText);
        // When a limit was passed, the reader's own error text follows on a second line.
        if (result.tooLarge || result.tooManyLines || result.tooLongLine > 0)
            out.problem += u'\n' + result.error;
    }
    // Lines are handed on even after a failed read, because load() loads those read before the
    // error.
    out.lines = std::move(result.lines);
    return out;
}

bool loadLines(Databank& databank, const TextLines& lines, const QString& path, QString& problem, const Watch& watch)
{
    problem.clear();
    // LstStor keeps every load: together they must stay within what its positions count.
    if (databank.LstStor().size() + lines.size() + 1 > watch.maxLines) {
        problem = loadError(path) +
                  QStringLiteral("\nWith the databanks loaded before, it has more than %1 lines, the most the "
                                 "program can hold.")
                      .arg(watch.maxLines);
        return false;
    }
    try {
        // The copy shares its lists.
        Databank next = databank;
        // If this throws, the move below never runs and the caller's databank is left as it was.
        next.load(lines, watch.sorting);
        databank = std::move(next);
        return true;
    } catch (const LineOrder::Stopped&) {
        // A stop leaves problem empty, which load() reads as a cancel.
        return false;
    } catch (const std::bad_alloc&) {
        problem =
            loadError(path) + u'\n' + QCoreApplication::translate("DatabankFile", "There is not enough memory for it.");
        return false;
    }
}

Load load(Databank& databank, const QString& path, const Watch& watch)
{
    Read file = read(path, watch);
    Load out;
    out.problem = file.problem;
    out.cancelled = file.cancelled;
    if (file.opened) {
        QString problem;
        out.loaded = loadLines(databank, file.lines, path, problem, watch);
        if (!out.loaded) {
            out.problem = problem;
            // Only a stop from the sorting callback gives no message.
            out.cancelled = problem.isEmpty();
        }
    }
    return out;
}

Charset everyone(const Databank& databank)
{
    // One true flag for each set selects them all.
    return buildCharset(databank, std::vector<bool>(size_t(databank.setCount()), true), GenderFilter::Both);
}

} // namespace DatabankFile
