#pragma once

#include <QtGlobal>
#include <optional>
#include <random>

// Uniform numbers in [0, 1). The program's source is seeded once, when the main window
// loads, from a 64-bit seed: the one it was given, or one drawn from the system's random
// source. The same seed gives the same numbers on every build. Tests script the sequence.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Starts the session's sequence (the main window's load step).
    virtual void seedSession() {}
    // The seed the session's sequence started from, for the user to replay it; none for a
    // scripted source.
    virtual std::optional<quint64> seed() const { return std::nullopt; }
};

class SeededRandomSource : public RandomSource
{
public:
    // Without a seed, seedSession() draws one from QRandomGenerator::system().
    explicit SeededRandomSource(std::optional<quint64> seed = std::nullopt);
    double next() override;
    void seedSession() override;
    std::optional<quint64> seed() const override { return m_seed; }

private:
    std::optional<quint64> m_given;
    std::optional<quint64> m_seed;
    // Its output is fixed by the C++ standard, so a seed replays on any compiler.
    std::mt19937_64 m_engine{0x7a6d1eULL};
};
