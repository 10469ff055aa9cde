#include "stats/StatCsvExport.h"

#include "match/StatTable.h"
#include "platform/NumberText.h"
#include "platform/TextWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

double rowFraction(qsizetype j, qsizetype set2Count)
{
    // A table without Charset 2 rows is done once its header is written.
    return set2Count > 0 ? double(j) / double(set2Count) : 1.0;
}

} // namespace

QString StatCsvExport::progressLabel(qsizetype j, qsizetype set2Count, int layer)
{
    const double permille = std::floor(rowFraction(j, set2Count) * 1000);
    return numberText(permille / 10 / 2 + 50 * layer) + QLatin1Char('%');
}

double StatCsvExport::progressTwips(qsizetype j, qsizetype set2Count, int layer)
{
    return (rowFraction(j, set2Count) / 2 + 0.5 * layer) * kBarTwips;
}

TextCodec::Encoding StatCsvExport::encodingFor(const StatTable& table)
{
    if (TextWriter::encodingFor(table.names1()) == TextCodec::Encoding::Utf8WithBom)
        return TextCodec::Encoding::Utf8WithBom;
    return TextWriter::encodingFor(table.names2());
}

bool StatCsvExport::write(const StatTable& table, TextWriter& writer, const ProgressFn& progress)
{
    const qsizetype n1 = table.set1Count();
    const qsizetype n2 = table.set2Count();
    const QStringList& names1 = table.names1();
    const QStringList& names2 = table.names2();
    const QString titles[2] = {QStringLiteral("Who matched with whom, and how many times?"),
                               QStringLiteral("Average percentage...")};

    // The header row is the same in both layers.
    QString header;
    header += QLatin1Char(',');
    for (const QString& name : names1) {
        header += name;
        header += QLatin1Char(',');
    }

    // The table is sparse: visit the matched pairs in row order instead of looking up every
    // cell (8 million lookups for two charsets of 2,000).
    struct Cell {
        qsizetype j, i;
        StatTable::Pair pair;
    };
    std::vector<Cell> matched;
    matched.reserve(size_t(table.matchedPairs()));
    table.forEachPair([&](qsizetype i, qsizetype j, const StatTable::Pair& pair) {
        if (i >= 1 && i <= n1 && j >= 1 && j <= n2)
            matched.push_back({j, i, pair});
    });
    std::sort(matched.begin(), matched.end(),
              [](const Cell& a, const Cell& b) { return a.j != b.j ? a.j < b.j : a.i < b.i; });

    QString shownLabel;
    int shownPixels = -1;
    QString line;
    for (int layer = 0; layer < 2; ++layer) {
        writer.writeLine(QLatin1String("Layer ") + numberText(layer));
        writer.writeLine(titles[layer]);
        auto next = matched.cbegin();
        for (qsizetype j = 0; j <= n2; ++j) {
            if (j == 0) {
                writer.writeLine(header);
            } else {
                line.clear();
                line += names2.at(j - 1);
                line += QLatin1Char(',');
                qsizetype done = 0; // cells 1..done are on the line
                for (; next != matched.cend() && next->j == j; ++next) {
                    line.resize(line.size() + (next->i - 1 - done), QLatin1Char(','));
                    line += layer == 0 ? numberText(next->pair.count) : numberText(next->pair.percent);
                    line += QLatin1Char(',');
                    done = next->i;
                }
                line.resize(line.size() + (n1 - done), QLatin1Char(','));
                writer.writeLine(line);
            }
            if (!writer.ok())
                return false;
            if (progress) {
                const QString label = progressLabel(j, n2, layer);
                const double twips = progressTwips(j, n2, layer);
                const int pixels = int(std::lround(twips / 15));
                if (label != shownLabel || pixels != shownPixels) {
                    shownLabel = label;
                    shownPixels = pixels;
                    progress({label, twips, pixels});
                }
            }
        }
    }
    return writer.flush();
}

StatCsvExport::Result StatCsvExport::writeFile(const StatTable& table, const QString& path, const ProgressFn& progress)
{
    Result result;
    SafeSaveFile file(path);
    if (!file.open()) {
        result.message = file.failureMessage();
        return result;
    }
    TextWriter writer(file.device(), encodingFor(table));
    write(table, writer, progress);
    result.ok = file.commit(writer);
    result.bytesWritten = writer.bytesWritten();
    if (!result.ok)
        result.message = file.failureMessage();
    return result;
}
