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

Read read(const QString& path)
{
    TextReader::Options options;
    options.keep = TextReader::Keep::NonBlankLines;
    options.bytesPerLine = Databank::kBytesPerLine;
    TextReader::Result result = TextReader::readFile(path, options);
    Read out;
    out.opened = result.opened;
    if (!result.ok) {
        // A database or a binary file would load as junk: say what it is instead.
        out.problem = result.notText.isEmpty()
                          ? loadError(path)
                          : QCoreApplication::translate("DatabankFile", "%1 is not a character databank (%2).")
                                .arg(path, result.notText);
        if (result.tooLarge)
            out.problem += u'\n' + result.error;
    }
    out.lines = std::move(result.lines);
    return out;
}

bool loadLines(Databank& databank, const TextLines& lines, const QString& path, QString& problem)
{
    try {
        // The copy shares its strings.
        Databank next = databank;
        next.load(lines);
        databank = std::move(next);
        return true;
    } catch (const std::bad_alloc&) {
        problem =
            loadError(path) + u'\n' + QCoreApplication::translate("DatabankFile", "There is not enough memory for it.");
        return false;
    }
}

Load load(Databank& databank, const QString& path)
{
    Read file = read(path);
    Load out;
    out.problem = file.problem;
    if (file.opened) {
        QString memory;
        out.loaded = loadLines(databank, file.lines, path, memory);
        if (!out.loaded)
            out.problem = memory;
    }
    return out;
}

Charset everyone(const Databank& databank)
{
    return buildCharset(databank, std::vector<bool>(size_t(databank.setCount()), true), GenderFilter::Both);
}

} // namespace DatabankFile
