#include "app/CommandLine.h"

#include "app/CheckCommand.h"
#include "app/SeedOption.h"
#include "platform/AppInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <memory>

namespace
{

const QString kCheck = QStringLiteral("check");

// The parser with every option the program knows; help and version are ours to print,
// since QCommandLineParser's own would need the application object first.
void setUp(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Pairs fictional characters at random. Without options it opens its windows."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and exit.")});
    parser.addOption({kCheck, QStringLiteral("Check the databank files given and print what in them will surprise "
                                             "their author, as FILE:LINE: warning: MESSAGE, without opening a "
                                             "window. Exit status 0: nothing found, 1: findings, 2: a file could "
                                             "not be read or the report not written.")});
    parser.addOption(SeedOption::option());
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Databank file to check (with --check)."),
                                 QStringLiteral("[FILE...]"));
}

void print(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

// The files as the user gave them, byte for byte: decoding a name that is not UTF-8 loses
// bytes, and the file could no longer be opened. Each file is the next argument that decodes
// to it.
QByteArrayList nativeFiles(const QStringList& files, int argc, char** argv)
{
    QByteArrayList out;
    int next = 1;
    for (const QString& file : files) {
        int i = next;
        while (i < argc && QString::fromLocal8Bit(argv[i]) != file)
            ++i;
        if (i < argc) {
            out << QByteArray(argv[i]);
            next = i + 1;
        } else {
            out << QFile::encodeName(file);
        }
    }
    return out;
}

} // namespace

QStringList CommandLine::arguments(int argc, char** argv)
{
    QStringList out;
    for (int i = 0; i < argc; ++i)
        out << QString::fromLocal8Bit(argv[i]);
    return out;
}

CommandLine CommandLine::parse(const QStringList& arguments, bool qtOptionsPossible)
{
    QCommandLineParser parser;
    setUp(parser);
    CommandLine out;
    const bool parsed = parser.parse(arguments);
    // Ours first: --help and --version win over anything else on the line.
    if (parser.isSet(QStringLiteral("help"))) {
        out.action = Action::Help;
    } else if (parser.isSet(QStringLiteral("version"))) {
        out.action = Action::Version;
    } else if (!parsed) {
        const bool ours = parser.isSet(kCheck);
        if (!qtOptionsPossible || ours) {
            out.action = Action::Error;
            out.error = parser.errorText();
        }
    } else if (parser.isSet(kCheck)) {
        out.files = parser.positionalArguments();
        out.action = out.files.isEmpty() ? Action::Error : Action::Check;
        if (out.files.isEmpty())
            out.error = QStringLiteral("--check needs at least one databank file.");
    } else if (!parser.positionalArguments().isEmpty() && !qtOptionsPossible) {
        out.action = Action::Error;
        out.error = QStringLiteral("Files are read only with --check: %1").arg(parser.positionalArguments().join(u' '));
    }
    return out;
}

QString CommandLine::helpText()
{
    QCommandLineParser parser;
    setUp(parser);
    QString text = parser.helpText();
    // Without an application object the parser cannot know the program's name.
    const qsizetype usage = text.indexOf(QStringLiteral("Usage: "));
    const qsizetype space = usage < 0 ? -1 : text.indexOf(u' ', usage + 7);
    if (space > 0)
        text.replace(usage + 7, space - usage - 7, QStringLiteral("tandemix"));
    return text;
}

int CommandLine::runWithoutWindows(const CommandLine& command, int argc, char** argv)
{
    // Called after the windows' QApplication too, for an option left over once Qt took its own.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandemix"));
    QCoreApplication::setApplicationVersion(AppInfo::versionText());
    switch (command.action) {
    case Action::Help:
        print(stdout, helpText());
        return 0;
    case Action::Version:
        print(stdout, QStringLiteral("tandemix %1\n").arg(AppInfo::versionText()));
        return 0;
    case Action::Check:
        return CheckCommand::run(nativeFiles(command.files, argc, argv), stdout, stderr);
    case Action::Error:
        print(stderr, QStringLiteral("tandemix: %1\nTry 'tandemix --help' for more.\n").arg(command.error));
        return 2;
    case Action::Windows:
        break;
    }
    return 0;
}
