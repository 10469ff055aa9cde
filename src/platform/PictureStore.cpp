#include "platform/PictureStore.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QSize shownSize(QSize picture, QSize box, PictureStore::Fit fit)
{
    if (box.isEmpty() || picture.isEmpty())
        return picture;
    if (fit == PictureStore::Fit::Stretch)
        return box;
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// STEM.jpg's twin drawn for screens of twice the density: STEM@2x.jpg, as Qt names them.
QString denseName(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName + QStringLiteral("@2x") : fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

// Counts the changes to pictures on disk; part of every cache key, so a changed picture is
// never taken from the cache. Windows live on one thread.
int g_generation = 0;

} // namespace

void PictureStore::picturesChanged()
{
    ++g_generation;
}

PictureStore::PictureStore() : m_generation(g_generation)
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

void PictureStore::setImageFolders(const QStringList& folders)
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
    if (m_generation != g_generation) {
        m_index.clear();
        m_generation = g_generation;
    }
    return m_index.find(imageFolders(), fileName);
}

qreal PictureStore::devicePixelRatio() const
{
    if (m_ratio > 0)
        return m_ratio;
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

PictureStore::Result PictureStore::decode(const QString& path, QSize box, Fit fit, int density)
{
    Result r;
    r.path = path;
    const qreal ratio = devicePixelRatio();
    const QString key = QStringLiteral("picture:%1x%2:%3:%4:%5:")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(int(fit))
                            .arg(ratio)
                            .arg(g_generation) +
                        path;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        r.outcome = Outcome::Loaded;
        r.pixmap = cached;
        return r;
    }
    // Opened without blocking and checked again: the file may have been swapped for a FIFO
    // since the folder was listed. Qt reports a permission failure as "not found", so the
    // cause comes from open() itself: only a missing file means the fallback.
    QFile file;
    int error = 0;
    switch (RegularFile::open(QFile::encodeName(path), file, &error)) {
    case RegularFile::Opened::OpenFailed:
        r.outcome = (error == ENOENT || error == ENOTDIR) ? Outcome::Fallback : Outcome::Failed;
        return r;
    case RegularFile::Opened::NotRegular:
        r.outcome = Outcome::Fallback;
        return r;
    case RegularFile::Opened::Ok:
        break;
    }
    QImageReader reader(&file);
    // Sizes are worked out in the box's units, where a picture of density 2 counts half its
    // pixels; then decoded at the screen's density, so it is drawn sharp in the same box.
    const QSize stored = reader.size();
    const QSize own = density > 1 && stored.isValid() ? (stored / qreal(density)).expandedTo(QSize(1, 1)) : stored;
    QSize size = shownSize(own, box, fit);
    qreal pixelRatio = density;
    if (!box.isEmpty() && size.isValid() && ratio != 1) {
        size = (QSizeF(size) * ratio).toSize().expandedTo(QSize(1, 1));
        pixelRatio = ratio;
    } else if (box.isEmpty()) {
        size = stored; // no box: the pixels as they are
    }
    if (size.isValid() && size != stored)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return r; // corrupt, empty or too large: Failed
    if (size.isValid() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    r.outcome = Outcome::Loaded;
    r.pixmap = QPixmap::fromImage(std::move(image));
    r.pixmap.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, r.pixmap);
    return r;
}

PictureStore::Result PictureStore::decodeBest(const QString& fileName, QSize box, Fit fit)
{
    // On a dense screen the picture made for it, when there is one that loads.
    if (devicePixelRatio() > 1) {
        const QString dense = findFile(denseName(fileName));
        if (!dense.isEmpty()) {
            Result r = decode(dense, box, fit, 2);
            if (r.outcome == Outcome::Loaded)
                return r;
        }
    }
    const QString path = findFile(fileName);
    if (path.isEmpty())
        return {Outcome::Fallback, {}, {}};
    return decode(path, box, fit, 1);
}

PictureStore::Result PictureStore::loadFile(const QString& fileName, QSize box, Fit fit)
{
    Result r = decodeBest(fileName, box, fit);
    if (r.outcome != Outcome::Fallback)
        return r;
    // Missing: the fallback picture, if that one loads.
    Result f = decodeBest(QStringLiteral("noimage.jpg"), box, fit);
    if (f.outcome != Outcome::Loaded)
        return {Outcome::Failed, {}, {}};
    f.outcome = Outcome::Fallback;
    return f;
}
