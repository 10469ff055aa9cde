/*
 * Runs the start-up self-check requested through the environment. It skips the splash once that
 * first paints, then waits half a second after the main window shows. Next it looks for the first
 * *.db file in the samples folder, the picture of that databank's first character, and
 * noimage.jpg, printing one key-value line per step to stdout. A missing item turns ok false, but
 * the later steps still run and print an empty value for whatever was not found. The process exits
 * 0 only when every item was found.
 */
#include "app/StartupCheck.h"

#include "app/frmSplash.h"
#include "databank/DatabankLine.h"
#include "databank/PictureName.h"
#include "platform/DataPaths.h"
#include "platform/PictureStore.h"
#include "platform/TextReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace
{

void say(const QString& key, const QString& value = {})
{
    const QString line = value.isEmpty() ? key : key + QLatin1Char(' ') + value;
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Each line is flushed as it is written, so a reader on a pipe sees every key as it happens
    // rather than at exit.
    std::fflush(stdout);
}

QString peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("-1");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).trimmed().split(' ').value(0));
    }
    return QStringLiteral("-1");
}

// The name of the first character in a databank file, or an empty string.
QString firstCharacter(const QString& databank)
{
    const TextReader::Result read = TextReader::readFile(databank, TextReader::Keep::NonBlankLines);
    for (qsizetype i = 0; i < read.lines.size(); ++i) {
        const DatabankLine line(read.lines.utf8(i));
        // Only character lines with more than one field count, and the first field is taken as the
        // name.
        if (line.kind() == DatabankLine::Kind::Character && line.fieldCount() > 1)
            return QString::fromUtf8(line.field(0));
    }
    return {};
}

} // namespace

bool StartupCheck::requested()
{
    return qEnvironmentVariableIntValue("TANDEMIX_STARTUP_CHECK") == 1;
}

StartupCheck::StartupCheck(PictureStore* pictures, QObject* parent) : QObject(parent), m_pictures(pictures) {}

void StartupCheck::watchSplash(frmSplash* splash)
{
    m_splash = splash;
    connect(splash, &frmSplash::firstPainted, this, [this] {
        say(QStringLiteral("splash-painted"));
        if (m_splash)
            m_splash->skip();
    });
}

void StartupCheck::mainWindowShown(QWidget* window)
{
    Q_UNUSED(window)
    say(QStringLiteral("main-window-shown"));
    // Let the main window paint and the program sit idle for a moment before measuring.
    QTimer::singleShot(500, this, &StartupCheck::report);
}

void StartupCheck::report()
{
    bool ok = true;
    const QString samples = DataPaths::samplesFolder();
    say(QStringLiteral("samples"), samples);
    ok = ok && !samples.isEmpty();

    QString databank;
    if (!samples.isEmpty()) {
        // The list is sorted by name, so with several databanks the alphabetically first one is
        // used.
        const QStringList banks = QDir(samples).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
        if (!banks.isEmpty())
            databank = QDir(samples).filePath(banks.first());
    }
    say(QStringLiteral("databank"), databank);
    ok = ok && !databank.isEmpty();

    const QString name = databank.isEmpty() ? QString() : firstCharacter(databank);
    const PictureStore::Result picture =
        name.isEmpty() ? PictureStore::Result{} : m_pictures->loadFile(pictureFileName(name));
    const bool pictureFound = picture.outcome == PictureStore::Outcome::Loaded;
    say(QStringLiteral("picture"), pictureFound ? picture.path : QString());
    ok = ok && pictureFound;

    const PictureStore::Result fallback = m_pictures->loadFile(QStringLiteral("noimage.jpg"));
    const bool fallbackFound = fallback.outcome == PictureStore::Outcome::Loaded;
    say(QStringLiteral("noimage"), fallbackFound ? fallback.path : QString());
    ok = ok && fallbackFound;

    say(QStringLiteral("peak-kb"), peakKiB());
    say(QStringLiteral("result"), ok ? QStringLiteral("ok") : QStringLiteral("missing"));
    QCoreApplication::exit(ok ? 0 : 1);
}
