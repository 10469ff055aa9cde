#include "platform/PictureStore.h"

#include "platform/PictureName.h"

#include <QImageReader>
#include <QPixmapCache>

PictureStore::PictureStore()
{
    // The default 10 MB holds too few portraits for a long batch run.
    if (QPixmapCache::cacheLimit() < 64 * 1024)
        QPixmapCache::setCacheLimit(64 * 1024);
}

void PictureStore::setDatabankFolder(const QString& folder)
{
    m_databankFolder = folder;
    m_folders.clear();
    m_index.clear(); // pick up pictures added since the last look
}

void PictureStore::setImageFoldersForTesting(const QStringList& folders)
{
    m_overrideFolders = folders;
    m_folders.clear();
    m_index.clear();
}

QStringList PictureStore::imageFolders() const
{
    if (!m_overrideFolders.isEmpty())
        return m_overrideFolders;
    if (!m_folders.isEmpty())
        return m_folders;
    m_folders = PictureFolders::search(m_databankFolder);
    return m_folders;
}

QString PictureStore::findFile(const QString& fileName)
{
    return m_index.find(imageFolders(), fileName);
}

PictureStore::Result PictureStore::decode(const QString& path)
{
    Result r;
    r.path = path;
    QPixmap cached;
    if (QPixmapCache::find(path, &cached)) {
        r.outcome = Outcome::Loaded;
        r.pixmap = cached;
        return r;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        r.outcome = reader.error() == QImageReader::FileNotFoundError ? Outcome::Fallback : Outcome::Failed;
        return r;
    }
    r.outcome = Outcome::Loaded;
    r.pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(path, r.pixmap);
    return r;
}

PictureStore::Result PictureStore::loadFile(const QString& fileName)
{
    const QString path = findFile(fileName);
    Result r;
    if (!path.isEmpty()) {
        r = decode(path);
        if (r.outcome != Outcome::Fallback)
            return r;
    }
    // Missing: the fallback picture, if that one loads.
    const QString fallback = findFile(QStringLiteral("noimage.jpg"));
    if (fallback.isEmpty())
        return {Outcome::Failed, {}, {}};
    Result f = decode(fallback);
    if (f.outcome != Outcome::Loaded)
        return {Outcome::Failed, {}, {}};
    f.outcome = Outcome::Fallback;
    return f;
}

PictureStore::Result PictureStore::pictureFor(const QString& characterName)
{
    return loadFile(pictureFileName(characterName));
}
