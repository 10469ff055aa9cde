#pragma once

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
