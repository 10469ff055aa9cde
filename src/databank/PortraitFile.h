#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// A character's portrait made from a picture the user gives it: cut to the portrait's shape
// and saved as the JPEG files the picture loader looks for, NAME.jpg and its twin for dense
// screens, NAME@2x.jpg.
namespace PortraitFile
{

// The size of the portraits the program ships (the twin is twice as large).
inline constexpr QSize kSize{120, 120};

// The picture scaled, keeping its shape, until it covers `size`, and cut to it about its centre.
QImage fitted(const QImage& picture, QSize size);

struct Picture {
    QImage image;    // null when it could not be read
    QString problem; // why not, for the user
};
// Reads a picture file, decoded no larger than the twin needs. Only a regular file is read
// (a FIFO dropped would block for good).
Picture read(const QString& path);

// Where fileName goes in folder: the file already there whose name matches, letter case
// ignored (the loader finds either), or a new file of that name.
QString target(const QString& folder, const QString& fileName);

struct Written {
    bool ok = false;
    QString message; // why it failed, for the user
    QStringList paths;
};
// STEM.jpg and STEM@2x.jpg in folder (made when missing), each written whole or not at all.
Written write(const QImage& picture, const QString& folder, const QString& stem);

} // namespace PortraitFile
