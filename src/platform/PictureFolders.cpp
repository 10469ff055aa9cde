/*
 * Lists, in order, the folders where pictures are sought and tells which regular files they hold,
 * whatever the letter case. search gives the folders; upperCaseFileNames and PictureIndex::find
 * both keep only entries that pass isRegularFile, the first merging every folder into one set, the
 * second caching one listing per folder.
 */
#include "platform/PictureFolders.h"

#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace PictureFolders
{

QStringList search(const QString& databankFolder)
{
    QStringList out;
    if (QCoreApplication::instance())
        out << QCoreApplication::applicationDirPath() + QStringLiteral("/images");
    if (!databankFolder.isEmpty())
        out << databankFolder + QStringLiteral("/images");
    for (const QString& data : DataPaths::dataFolders())
        out << data + QStringLiteral("/images");
    // Keeps each first occurrence, so a folder named twice is searched once, at its earliest
    // place.
    out.removeDuplicates();
    return out;
}

bool isRegularFile(const QString& path)
{
    struct stat st {
    };
    // stat follows links: a link to a regular file counts, while a dangling link fails and is left
    // out.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QSet<QString> upperCaseFileNames(const QStringList& folders)
{
    QSet<QString> out;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
            if (isRegularFile(dir.filePath(entry)))
                out.insert(entry.toUpper());
    }
    return out;
}

} // namespace PictureFolders

QString PictureIndex::find(const QStringList& folders, const QString& fileName)
{
    // Both sides are lower-cased, so "ann.JPG" finds ANN.jpg, and the path is built from the name
    // as stored on disk.
    const QString key = fileName.toLower();
    for (const QString& folder : folders) {
        auto it = m_folders.find(folder);
        if (it == m_folders.end()) {
            QHash<QString, QString> names;
            const QDir dir(folder);
            // Only regular files: a folder named like a picture counts as missing, and a
            // link to a FIFO or device would block the first read for good.
            for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
                if (PictureFolders::isRegularFile(dir.filePath(entry)))
                    names.insert(entry.toLower(), entry);
            // An empty listing is cached too, so a missing folder is not read again until clear().
            it = m_folders.insert(folder, names);
        }
        const auto hit = it->constFind(key);
        if (hit != it->cend())
            return folder + QLatin1Char('/') + *hit;
    }
    return {};
}
