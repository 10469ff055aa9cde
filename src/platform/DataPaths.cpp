#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataPaths
{

QStringList dataFolders()
{
    QStringList candidates =
        QStandardPaths::locateAll(QStandardPaths::AppDataLocation, QString(), QStandardPaths::LocateDirectory);
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tandemix");
    // A developer build names its source tree's data in a file at the top of the build
    // tree; a program running from there (or from a folder below) looks there too. An
    // installed program has no such file above it and holds no path of the build machine.
    if (QCoreApplication::instance()) {
        QDir dir(QCoreApplication::applicationDirPath());
        for (int up = 0; up < 4; ++up) {
            QFile marker(dir.filePath(QStringLiteral("tandemix-source-data")));
            if (marker.open(QIODevice::ReadOnly)) {
                candidates << QString::fromUtf8(marker.readLine().trimmed());
                break;
            }
            if (!dir.cdUp())
                break;
        }
    }
    QStringList out;
    for (const QString& c : std::as_const(candidates)) {
        const QString path = QDir::cleanPath(QFileInfo(c).absoluteFilePath());
        if (QFileInfo(path).isDir() && !out.contains(path))
            out << path;
    }
    return out;
}

QString samplesFolder()
{
    for (const QString& folder : dataFolders()) {
        // Installed data keeps the databanks in samples/; the source tree is the samples folder itself.
        for (const QString& candidate : {folder + QStringLiteral("/samples"), folder}) {
            const QDir dir(candidate);
            if (!dir.entryList({QStringLiteral("*.db")}, QDir::Files).isEmpty())
                return dir.absolutePath();
        }
    }
    return {};
}

QString saveFolder(const QString& databankFolder)
{
    if (!databankFolder.isEmpty()) {
        const QFileInfo folder(databankFolder);
        const QString path = QDir::cleanPath(folder.absoluteFilePath());
        bool programData = false;
        for (const QString& data : dataFolders())
            programData = programData || path == data || path.startsWith(data + u'/');
        if (folder.isDir() && folder.isWritable() && !programData)
            return path;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace DataPaths
