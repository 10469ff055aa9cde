#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <cstring>

// A device that works up to a point and then fails like a bad disk. Written to, it takes
// `room` bytes and then fails with "No space left on device"; read from, it hands out its
// data up to `failAt` bytes and then fails every read.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    FailingDevice(QByteArray data, qint64 failAt) : m_data(std::move(data)), m_failAt(failAt)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    QByteArray written;

protected:
    qint64 readData(char* out, qint64 max) override
    {
        if (pos() >= m_failAt) {
            setErrorString(QStringLiteral("disk on fire"));
            return -1;
        }
        const qint64 n = std::min(max, m_failAt - pos());
        if (n > 0)
            std::memcpy(out, m_data.constData() + pos(), size_t(n));
        return n;
    }
    qint64 writeData(const char* data, qint64 len) override
    {
        if (len > m_room)
            setErrorString(QStringLiteral("No space left on device"));
        if (m_room == 0)
            return -1;
        const qint64 n = std::min(len, m_room);
        written.append(data, n);
        m_room -= n;
        return n;
    }

private:
    QByteArray m_data;
    qint64 m_failAt = 0;
    qint64 m_room = 0;
};
