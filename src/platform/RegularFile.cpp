/*
 * Opens a path for reading without blocking, then checks the open descriptor, keeping it only when
 * it is a regular file.
 */
#include "platform/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile
{

Opened open(const QByteArray& nativePath, QFile& file, int* error)
{
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (error)
            *error = errno;
        return Opened::OpenFailed;
    }
    struct stat info {
    };
    // fstat asks about the descriptor already open, not the path, so a file swapped after listing
    // is still caught.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::NotRegular;
    }
    return Opened::Ok;
}

} // namespace RegularFile
