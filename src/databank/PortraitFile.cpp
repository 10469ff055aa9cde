/*
 * Turns a picture the user gives into the two portrait JPEGs. read opens only a regular file and
 * decodes it, shrunk toward the twin's size; fitted scales and centre-crops it; jpeg encodes it;
 * write saves each size at the path target picks. Failures come back as translated messages in
 * Picture.problem or Written.message, not as exceptions.
 */
#include "databank/PortraitFile.h"

#include "platform/RegularFile.h"
#include "platform/TextWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PortraitFile
{

namespace
{

// Encodes at quality 90 into memory. An empty array means the encoder failed, and write then stops
// before that size's file is touched.
QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace

QImage fitted(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    const QImage covering = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    // The cut is centred on what overflows: a 400x300 picture fitted to 120x120 scales to 160x120,
    // so the cut starts at x 20, y 0.
    const QRect cut(QPoint((covering.width() - size.width()) / 2, (covering.height() - size.height()) / 2), size);
    return covering.copy(cut);
}

Picture read(const QString& path)
{
    Picture p;
    QFile file;
    int error = 0;
    switch (RegularFile::open(QFile::encodeName(path), file, &error)) {
    case RegularFile::Opened::OpenFailed:
        p.problem = QCoreApplication::translate("PortraitFile", "The picture %1 could not be opened: %2")
                        .arg(path, QString::fromLocal8Bit(strerror(error)));
        return p;
    case RegularFile::Opened::NotRegular:
        p.problem = QCoreApplication::translate("PortraitFile", "%1 is not a picture file.").arg(path);
        return p;
    case RegularFile::Opened::Ok:
        break;
    }
    QImageReader reader(&file);
    // Decoded straight to what the twin needs: a phone photo costs what a thumbnail costs.
    const QSize stored = reader.size();
    const QSize twin = kSize * 2;
    // Only a picture larger than 240x240 on both sides is shrunk on decode, and the expanding
    // scale still covers the twin, as fitted needs; a 4000x3000 photo decodes at 320x240.
    if (stored.isValid() && stored.width() > twin.width() && stored.height() > twin.height())
        reader.setScaledSize(stored.scaled(twin, Qt::KeepAspectRatioByExpanding));
    p.image = reader.read();
    if (p.image.isNull())
        p.problem = QCoreApplication::translate("PortraitFile", "%1 could not be read as a picture: %2")
                        .arg(path, reader.errorString());
    return p;
}

QString target(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    // Entries come sorted by name, so where several differ only in case, the first of them in that
    // order is the one overwritten.
    const QStringList there = dir.entryList({fileName}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // entryList matches name filters without regard to case.
    for (const QString& name : there)
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return dir.filePath(fileName);
}

Written write(const QImage& picture, const QString& folder, const QString& stem)
{
    Written w;
    if (!QDir().mkpath(folder)) {
        w.message = QCoreApplication::translate("PortraitFile", "The folder %1 could not be made.").arg(folder);
        return w;
    }
    // The twin first: should the second file fail, the picture most screens show is the old one.
    const struct {
        QString name;
        QSize size;
    } files[2] = {{stem + QStringLiteral("@2x.jpg"), kSize * 2}, {stem + QStringLiteral(".jpg"), kSize}};
    for (const auto& f : files) {
        const QString path = target(folder, f.name);
        const QByteArray bytes = jpeg(fitted(picture, f.size));
        if (bytes.isEmpty()) {
            w.message = QCoreApplication::translate("PortraitFile", "The picture could not be made into a JPEG file.");
            return w;
        }
        const SaveResult saved = saveBytes(path, bytes);
        if (!saved.ok) {
            w.message = saved.message;
            return w;
        }
        w.paths.prepend(path);
    }
    w.ok = true;
    return w;
}

} // namespace PortraitFile
