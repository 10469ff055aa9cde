#pragma once

#include <QList>
#include <random>

// Uniform numbers in [0, 1). The program seeds its source once from the clock when the
// main window loads; tests script the sequence.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void seedFromClock() {}
};

class ClockRandomSource : public RandomSource
{
public:
    double next() override;
    void seedFromClock() override;

private:
    std::mt19937_64 m_engine{0x7a6d1eULL};
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

// Returns the queued values in order, then repeats the last one (0 when none was queued).
class ScriptedRandomSource : public RandomSource
{
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(QList<double> values) : m_values(std::move(values)) {}
    void push(double v) { m_values.append(v); }
    void push(std::initializer_list<double> vs) { m_values.append(vs); }
    double next() override;
    qsizetype drawn() const { return m_drawn; }

private:
    QList<double> m_values;
    qsizetype m_pos = 0;
    qsizetype m_drawn = 0;
};
