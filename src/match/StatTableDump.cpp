#include "match/StatTableDump.h"

#include "match/StatTable.h"
#include "platform/NumberText.h"
#include "platform/TextWriter.h"

#include <QHash>

#include <algorithm>
#include <vector>

TextCodec::Encoding StatTableDump::encodingFor(const StatTable& table)
{
    if (TextWriter::encodingFor(table.names1()) == TextCodec::Encoding::Utf8WithBom)
        return TextCodec::Encoding::Utf8WithBom;
    return TextWriter::encodingFor(table.names2());
}

void StatTableDump::write(const StatTable& table, TextWriter& writer)
{
    const qsizetype rows = table.set2Count();
    const qsizetype columns = table.set1Count();

    // Matched cells by line, then column, with their values: the lines are mostly commas,
    // and walking only the matched cells, in order, keeps a large table at disk speed.
    // A counting pass puts them in line order, then each line's few cells are sorted.
    struct Cell {
        qsizetype i;
        StatTable::Pair pair;
    };
    std::vector<qsizetype> lineStart(size_t(rows) + 2, 0);
    table.forEachPair([&](qsizetype i, qsizetype j, const StatTable::Pair&) {
        if (i >= 1 && i <= columns && j >= 1 && j <= rows)
            ++lineStart[size_t(j) + 1];
    });
    for (size_t j = 1; j < lineStart.size(); ++j)
        lineStart[j] += lineStart[j - 1];
    std::vector<Cell> matched(size_t(lineStart.back()));
    std::vector<qsizetype> fill(lineStart.begin(), lineStart.end() - 1);
    table.forEachPair([&](qsizetype i, qsizetype j, const StatTable::Pair& pair) {
        if (i >= 1 && i <= columns && j >= 1 && j <= rows)
            matched[size_t(fill[size_t(j)]++)] = {i, pair};
    });
    for (qsizetype j = 1; j <= rows; ++j)
        std::sort(matched.begin() + lineStart[size_t(j)], matched.begin() + lineStart[size_t(j) + 1],
                  [](const Cell& a, const Cell& b) { return a.i < b.i; });

    // The same text as cellText() gives for the cell. Most pairs share a handful of values
    // (a count of 1, a percentage in tenths), and formatting a double is the costly part of
    // a line, so the texts of up to 64K values are kept.
    QHash<double, QString> texts;
    auto valueText = [&texts](double value) -> const QString& {
        auto it = texts.constFind(value);
        if (it == texts.cend()) {
            if (texts.size() >= 65536)
                texts.clear();
            it = texts.insert(value, numberText(value));
        }
        return *it;
    };

    QString line;
    for (int layer = 0; layer <= 1; ++layer) {
        writer.writeLine();
        writer.writeLine(QStringLiteral("Layer %1").arg(layer));
        line.resize(0);
        for (qsizetype i = 0; i <= columns; ++i) {
            line += table.cellText(i, 0, layer);
            line += QLatin1Char(',');
        }
        writer.writeLine(line);

        for (qsizetype j = 1; j <= rows && writer.ok(); ++j) {
            line.resize(0); // keeps the capacity for the next line
            line += table.cellText(0, j, layer);
            line += QLatin1Char(',');
            qsizetype done = 0; // cells 1..done are on the line
            for (qsizetype k = lineStart[size_t(j)]; k < lineStart[size_t(j) + 1]; ++k) {
                const Cell& cell = matched[size_t(k)];
                line.resize(line.size() + (cell.i - 1 - done), QLatin1Char(','));
                line += valueText(layer == 0 ? double(cell.pair.count) : cell.pair.percent);
                line += QLatin1Char(',');
                done = cell.i;
            }
            line.resize(line.size() + (columns - done), QLatin1Char(','));
            writer.writeLine(line);
        }
    }
    writer.writeLine();
}

bool StatTableDump::write(QIODevice& device, const StatTable& table, QString* error)
{
    TextWriter writer(device, encodingFor(table));
    write(table, writer);
    const bool ok = writer.flush();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

bool StatTableDump::writeFile(const QString& path, const StatTable& table, QString* failure)
{
    SafeSaveFile file(path);
    if (!file.open()) {
        if (failure)
            *failure = file.failureMessage();
        return false;
    }
    TextWriter writer(file.device(), encodingFor(table));
    write(table, writer);
    if (!file.commit(writer)) {
        if (failure)
            *failure = file.failureMessage();
        return false;
    }
    return true;
}
