#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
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
#ifdef TANDEMIX_SOURCE_DATA_DIR
    // Only a program that runs from its build tree looks into the sources.
    if (QCoreApplication::instance() &&
        QDir::cleanPath(QCoreApplication::applicationDirPath()).startsWith(QStringLiteral(TANDEMIX_BUILD_DIR "/")))
        candidates << QStringLiteral(TANDEMIX_SOURCE_DATA_DIR);
#endif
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

} // namespace DataPaths
