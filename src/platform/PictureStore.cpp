#include "platform/PictureStore.h"

#include "platform/PictureName.h"

#include <QFile>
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

} // namespace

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
    return m_index.find(imageFolders(), fileName);
}

PictureStore::Result PictureStore::decode(const QString& path, QSize box, Fit fit)
{
    Result r;
    r.path = path;
    const QString key = QStringLiteral("picture:%1x%2:%3:").arg(box.width()).arg(box.height()).arg(int(fit)) + path;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        r.outcome = Outcome::Loaded;
        r.pixmap = cached;
        return r;
    }
    // Opened without blocking and checked again: the file may have been swapped for a FIFO
    // since the folder was listed. Qt reports a permission failure as "not found", so the
    // cause comes from open() itself: only a missing file means the fallback.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.outcome = (errno == ENOENT || errno == ENOTDIR) ? Outcome::Fallback : Outcome::Failed;
        return r;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.outcome = Outcome::Fallback;
        return r;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return r;
    }
    QImageReader reader(&file);
    const QSize size = shownSize(reader.size(), box, fit);
    if (size.isValid() && size != reader.size())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return r; // corrupt, empty or too large: Failed
    if (size.isValid() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    r.outcome = Outcome::Loaded;
    r.pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, r.pixmap);
    return r;
}

PictureStore::Result PictureStore::loadFile(const QString& fileName, QSize box, Fit fit)
{
    const QString path = findFile(fileName);
    Result r;
    if (!path.isEmpty()) {
        r = decode(path, box, fit);
        if (r.outcome != Outcome::Fallback)
            return r;
    }
    // Missing: the fallback picture, if that one loads.
    const QString fallback = findFile(QStringLiteral("noimage.jpg"));
    if (fallback.isEmpty())
        return {Outcome::Failed, {}, {}};
    Result f = decode(fallback, box, fit);
    if (f.outcome != Outcome::Loaded)
        return {Outcome::Failed, {}, {}};
    f.outcome = Outcome::Fallback;
    return f;
}

PictureStore::Result PictureStore::pictureFor(const QString& characterName, QSize box, Fit fit)
{
    return loadFile(pictureFileName(characterName), box, fit);
}
