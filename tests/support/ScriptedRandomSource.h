#pragma once

#include "platform/RandomSource.h"

#include <QList>
#include <initializer_list>

// A RandomSource for tests: returns the queued values in order, then repeats the last one
// (0 when none was queued).
class ScriptedRandomSource : public RandomSource
{
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(QList<double> values) : m_values(std::move(values)) {}
    void push(double v) { m_values.append(v); }
    void push(std::initializer_list<double> vs) { m_values.append(vs); }
    double next() override;
    qsizetype drawn() const { return m_drawn; }

    // Values of r that make one match draw the given digits (1..10, 10 standing for 0), the
    // picks out of charsets of n1 and n2, and the status choice (0..2).
    static QList<double> matchDraws(int d1, int d2, int d3, qsizetype pick1, qsizetype n1, qsizetype pick2,
                                    qsizetype n2, int status = 0);

private:
    QList<double> m_values;
    qsizetype m_pos = 0;
    qsizetype m_drawn = 0;
};
