#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The benchmark's shared pieces: options, the synthetic databank, timing and memory.
struct BenchOptions {
    QString databankFile; // given with --databank, or written by the generator
    qsizetype lines = 32766;
    qsizetype sets = -1; // set headers of the synthetic databank; -1: about one per 30 lines
    QString only;
    QString workDir;  // scratch folder for files the figures write
    bool big = false; // also run the figures that need gigabytes of disk (--big)
};

struct FigureResult {
    qsizetype entries = 0;
    double milliseconds = 0;
    qint64 bytesWritten = -1; // printed only for figures that write a file
    QString note;             // printed after the figures, e.g. a side-by-side timing
    double anchorMs = -1;     // `LC_ALL=C sort -f` of the same file, for figures measured against it
    double baselineMB = -1;   // resident memory just before the measured step, where the figure takes it
};

struct Figure {
    QString name;
    std::function<FigureResult(const BenchOptions&)> run;
    bool big = false; // run only with --big, or when named by --only
};

// Figures register themselves from their own files.
std::vector<Figure>& figureRegistry();
struct RegisterFigure {
    RegisterFigure(const QString& name, std::function<FigureResult(const BenchOptions&)> run, bool big = false);
};

namespace BenchUtil
{

// Writes a deterministic databank of `lines` kept lines: about one set header per 30
// lines, names of a few words, bios of about 150 characters, a gender letter at the end.
// With otherEvery > 0, every otherEvery-th character has a first name that is not plain
// ASCII (Émile, Zoë, Łucja...).
void writeSyntheticDatabank(const QString& path, qsizetype lines, qsizetype sets = -1, qsizetype otherEvery = 0);
// The same shape with an accented letter in every Name but every twentieth (Émile, Zoë,
// Jürgen, Œdipe...), in UTF-8 or in Windows-1252.
enum class Encoding { Utf8, Windows1252 };
void writeAccentedDatabank(const QString& path, qsizetype lines, Encoding encoding);
// A set header and then `lines` lines of one letter each (a to z, A to Z), LF-ended.
void writeLetterLines(const QString& path, qsizetype lines);
// Peak resident memory in MB since the last resetPeak().
double peakMB();
void resetPeak();
double currentMB();
// Wall time of `LC_ALL=C sort -f file > /dev/null`, in milliseconds.
double sortFileMs(const QString& path);
// The same run with the peak resident memory of sort, in MB.
struct SortRun {
    double ms = 0;
    double peakMB = 0;
};
SortRun sortFile(const QString& path);
// `tandemix-bench --sort-child FILE`: runs sort -f on the file and prints its milliseconds
// and peak MB (what sortFile reads).
int runSortChild(const char* file);

} // namespace BenchUtil
