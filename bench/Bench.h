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
    QString workDir; // scratch folder for files the figures write
};

struct FigureResult {
    qsizetype entries = 0;
    double milliseconds = 0;
    qint64 bytesWritten = -1; // printed only for figures that write a file
    QString note;             // printed after the figures, e.g. a side-by-side timing
    double anchorMs = -1;     // `LC_ALL=C sort -f` of the same file, for figures measured against it
};

struct Figure {
    QString name;
    std::function<FigureResult(const BenchOptions&)> run;
};

// Figures register themselves from their own files.
std::vector<Figure>& figureRegistry();
struct RegisterFigure {
    RegisterFigure(const QString& name, std::function<FigureResult(const BenchOptions&)> run);
};

namespace BenchUtil
{

// Writes a deterministic databank of `lines` kept lines: about one set header per 30
// lines, names of a few words, bios of about 150 characters, a gender letter at the end.
// With otherEvery > 0, every otherEvery-th character has a first name that is not plain
// ASCII (Émile, Zoë, Łucja...).
void writeSyntheticDatabank(const QString& path, qsizetype lines, qsizetype sets = -1, qsizetype otherEvery = 0);
// Peak resident memory in MB since the last resetPeak().
double peakMB();
void resetPeak();
double currentMB();
// Wall time of `LC_ALL=C sort -f file > /dev/null`, in milliseconds.
double sortFileMs(const QString& path);

} // namespace BenchUtil
