#include "app/CommandLine.h"

#include "app/CheckCommand.h"
#include "app/SeedOption.h"
#include "platform/AppInfo.h"
#include "platform/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace
{

const QString kCheck = QStringLiteral("check");

// The parser with every option the program knows; help and version are ours to print,
// since QCommandLineParser's own would need the application object first.
void setUp(QCommandLineParser& parser)
{
    // One dash or two, as Qt's own options take them: "-shove" is an unknown option, not
    // -s -h -o -v -e asking for the help.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Pairs fictional characters at random. Without options it opens its windows."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QCoreApplication::translate("CommandLine", "Show this help and exit.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Show the version and exit.")});
    parser.addOption({kCheck, QCoreApplication::translate(
                                  "CommandLine", "Check the databank files given and print what in them will surprise "
                                                 "their author, as FILE:LINE: warning: MESSAGE, without opening a "
                                                 "window. Exit status 0: nothing found, 1: findings, 2: a file could "
                                                 "not be read or the report not written.")});
    parser.addOption(SeedOption::option());
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "FILE"),
                                 QCoreApplication::translate("CommandLine",
                                                             "Databank file to open in the selector, or files to "
                                                             "check (with --check)."),
                                 QCoreApplication::translate("CommandLine", "[FILE...]"));
}

// QGuiApplication's and QApplication's documented options. QApplication takes them out of the
// arguments itself, so they are set aside before our parser sees the rest.
enum class QtValue {
    None,         // -reverse
    Next,         // -platform xcb
    NextOrJoined, // -style Fusion, -style=Fusion
    JoinedOnly,   // -qmljsdebugger=port:1234
};
struct QtOption {
    const char* name;
    QtValue value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", QtValue::Next},
    {"platformpluginpath", QtValue::Next},
    {"platformtheme", QtValue::Next},
    {"plugin", QtValue::Next},
    {"qwindowgeometry", QtValue::Next},
    {"qwindowicon", QtValue::Next},
    {"qwindowtitle", QtValue::Next},
    {"session", QtValue::Next},
    {"display", QtValue::Next},
    {"geometry", QtValue::Next},
    {"style", QtValue::NextOrJoined},
    {"stylesheet", QtValue::NextOrJoined},
    {"reverse", QtValue::None},
    {"widgetcount", QtValue::None},
    {"qmljsdebugger", QtValue::JoinedOnly},
};

// The arguments without Qt's options and their values (Qt takes one dash or two). False, with
// *error set, when one of them lacks its value.
bool setQtOptionsAside(const QStringList& arguments, QStringList* ours, QString* error)
{
    ours->append(arguments.value(0));
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--")) {
            *ours += arguments.mid(i); // the rest are files, whatever they look like
            break;
        }
        const qsizetype dashes = arg.startsWith(QLatin1String("--")) ? 2 : arg.startsWith(u'-') ? 1 : 0;
        const qsizetype equals = arg.indexOf(u'=');
        const QStringView name = QStringView(arg).sliced(dashes, (equals < 0 ? arg.size() : equals) - dashes);
        const auto qt = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                     [&](const QtOption& o) { return name == QLatin1String(o.name); });
        const bool joined = equals >= 0;
        const bool known = dashes > 0 && qt != std::end(kQtOptions) &&
                           (joined ? qt->value == QtValue::NextOrJoined || qt->value == QtValue::JoinedOnly
                                   : qt->value != QtValue::JoinedOnly);
        if (!known) {
            ours->append(arg);
            continue;
        }
        if (joined || qt->value == QtValue::None)
            continue;
        if (++i == arguments.size()) {
            *error = QCoreApplication::translate("CommandLine", "Missing value after '%1'.").arg(arg);
            return false;
        }
    }
    return true;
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

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QStringList ours;
    QString qtError;
    const bool qtOptionsComplete = setQtOptionsAside(arguments, &ours, &qtError);
    QCommandLineParser parser;
    setUp(parser);
    const bool parsed = parser.parse(ours);
    CommandLine out;
    const auto refuse = [](const QString& why) {
        CommandLine refused;
        refused.action = Action::Error;
        refused.error = why;
        return refused;
    };
    // Ours first: --help and --version win over anything else on the line.
    if (parser.isSet(QStringLiteral("help"))) {
        out.action = Action::Help;
        return out;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out.action = Action::Version;
        return out;
    }
    if (!qtOptionsComplete)
        return refuse(qtError);
    if (!parsed)
        return refuse(parser.errorText());
    // Every seed given must be one; the last one counts.
    for (const QString& value : parser.values(SeedOption::option().names().constFirst())) {
        QString why;
        out.seed = SeedOption::fromText(value, &why);
        if (!out.seed)
            return refuse(why);
    }
    out.files = parser.positionalArguments();
    if (parser.isSet(kCheck)) {
        out.action = Action::Check;
        if (out.files.isEmpty())
            return refuse(QCoreApplication::translate("CommandLine", "--check needs at least one databank file."));
    } else if (out.files.size() > 1) {
        return refuse(QCoreApplication::translate("CommandLine",
                                                  "One databank opens at a time (or check several with --check): %1")
                          .arg(out.files.join(u' ')));
    }
    return out;
}

QString CommandLine::helpText()
{
    QCommandLineParser parser;
    setUp(parser);
    QString text = parser.helpText();
    // Without an application object the parser cannot know the program's name; with one it
    // names the path it was started by. The line starts as Qt words it in the user's language.
    const QString prefix = Translations::qtText("QCommandLineParser", "Usage: %1").arg(QString());
    const qsizetype usage = text.indexOf(prefix);
    const qsizetype name = usage + prefix.size();
    const qsizetype space = usage < 0 ? -1 : text.indexOf(u' ', name);
    if (space > 0)
        text.replace(name, space - name, QStringLiteral("tandemix"));
    return text;
}

int CommandLine::runWithoutWindows(const CommandLine& command, int argc, char** argv)
{
    // As given, before the application object takes any of its own options out.
    const QStringList given = arguments(argc, argv);
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandemix"));
    QCoreApplication::setApplicationVersion(AppInfo::versionText());
    Translations::install();
    switch (command.action) {
    case Action::Help:
        print(stdout, helpText());
        return 0;
    case Action::Version:
        print(stdout,
              QStringLiteral("tandemix %1\n%2\n").arg(AppInfo::versionText(), AppInfo::licenceLines().join(u'\n')));
        return 0;
    case Action::Check:
        return CheckCommand::run(nativeFiles(command.files, argc, argv), stdout, stderr);
    case Action::Error: {
        // The line was read before the texts were in the user's language: read again, it
        // tells the same mistake in that language.
        const CommandLine again = parse(given);
        const QString error = again.action == Action::Error ? again.error : command.error;
        print(stderr,
              QCoreApplication::translate("CommandLine", "tandemix: %1\nTry 'tandemix --help' for more.\n").arg(error));
        return 2;
    }
    case Action::Windows:
        break;
    }
    return 0;
}
