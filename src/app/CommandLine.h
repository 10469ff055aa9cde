#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Every option is read in parse(): a new one is an option
// there and a field here.
struct CommandLine {
    enum class Action { Windows, Check, Help, Version, Error };

    Action action = Action::Windows;
    QStringList files; // --check FILE...
    QString error;     // for Action::Error

    // Before QApplication has taken its own options (-platform, -style, ...) out of the
    // arguments, an option unknown here may be one of them: with qtOptionsPossible that
    // starts the windows, unless an option of ours asks for none.
    static CommandLine parse(const QStringList& arguments, bool qtOptionsPossible = false);
    static QStringList arguments(int argc, char** argv);
    static QString helpText();

    // Help, version, errors and the databank check: no window system is touched, so they
    // run without a display. Creates a QCoreApplication when there is no application object
    // yet; returns the exit status.
    static int runWithoutWindows(const CommandLine& command, int argc, char** argv);
};
