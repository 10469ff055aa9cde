#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for. Every option is read in parse(): a new one is an option
// there and a field here.
struct CommandLine {
    enum class Action { Windows, Check, Help, Version, Error };

    Action action = Action::Windows;
    QStringList files;           // --check FILE..., or the one databank to open in the windows
    std::optional<quint64> seed; // --seed N (the last one given); empty: the system draws one
    QString error;               // for Action::Error

    // Reads the whole command line before any window system is touched, so that a mistake is
    // reported without a display. Qt's own options (-platform, -style, ...) are known here
    // with their values and left to QApplication; anything else unknown is an error.
    static CommandLine parse(const QStringList& arguments);
    static QStringList arguments(int argc, char** argv);
    static QString helpText();

    // Help, version, errors and the databank check: no window system is touched, so they
    // run without a display. Creates a QCoreApplication; returns the exit status.
    static int runWithoutWindows(const CommandLine& command, int argc, char** argv);
};
