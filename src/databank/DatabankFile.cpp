#include "databank/DatabankFile.h"

#include "platform/TextReader.h"

#include <new>

namespace DatabankFile
{

namespace
{
QString loadError(const QString& path)
{
    return QStringLiteral("An Error occurred loading File:") + u'\n' + path;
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
                          : path + QStringLiteral(" is not a character databank (") + result.notText + QStringLiteral(").");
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
        problem = loadError(path) + QStringLiteral("\nThere is not enough memory for it.");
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
