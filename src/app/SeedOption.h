#pragma once

#include <QCommandLineOption>
#include <QString>
#include <optional>

// `tandemix --seed N` (or --seed=N): start the session's draw from seed N, a whole number
// from 0 to 18446744073709551615, as the about window shows it, to replay a session.
namespace SeedOption
{

// The seed a value of --seed gives; empty, with what is wrong in *error, when it is not a
// whole number in range.
std::optional<quint64> fromText(const QString& value, QString* error);
// The option for the QCommandLineParser that lists the program's options.
QCommandLineOption option();

} // namespace SeedOption
