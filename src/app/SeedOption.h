#pragma once

#include <QCommandLineOption>
#include <QStringList>
#include <optional>

// `tandemix --seed N` (or --seed=N): start the session's draw from seed N, a whole number
// from 0 to 18446744073709551615, as the about window shows it, to replay a session.
namespace SeedOption
{

// Reads the seed from the program's arguments into *seed (left empty when none is given;
// the last one counts when given twice). False, with what is wrong written to stderr, when
// --seed has no number or one out of range. Other arguments are not looked at.
bool read(const QStringList& arguments, std::optional<quint64>* seed);
// The same option for a QCommandLineParser that lists the program's options.
QCommandLineOption option();

} // namespace SeedOption
