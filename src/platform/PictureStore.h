#pragma once

#include "platform/PictureFolders.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

// Finds a picture file by its name and decodes it (a character's picture file is named by
// databank/PictureName.h). Looks in images/ beside the program, then
// beside the last databank loaded, then in the data folders; file names match without
// regard to letter case. Only regular files (after following links) are pictures, so
// nothing ever blocks opening a FIFO or a device. A missing picture gives noimage.jpg; any
// other failure (unreadable, corrupt or oversized) reports Failed so the caller keeps the
// picture it had. Pictures are decoded at the size they are shown and cached at that size,
// so a phone photo costs what a thumbnail costs. On a screen of device pixel ratio above 1,
// NAME@2x.jpg (when present) is taken in place of NAME.jpg, and either is decoded at the
// box's size times the ratio into a pixmap of that ratio: the same box, drawn sharp.
class PictureStore
{
public:
    enum class Outcome { Loaded, Fallback, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QPixmap pixmap;
        QString path; // the file that was loaded, if any
    };

    PictureStore();

    void setDatabankFolder(const QString& folder);
    // The folder of the last databank loaded; empty before the first.
    QString databankFolder() const { return m_databankFolder; }
    // The folders searched, in order.
    QStringList imageFolders() const;
    // Searches only these folders, in order, in place of the standard ones (a picture set
    // kept apart, as the benchmark and the tests keep theirs).
    void setImageFolders(const QStringList& folders);

    // How a picture meets its box: stretched to fill it, or at its own size and shrunk
    // (keeping its shape) only when it does not fit. An empty box keeps the picture whole.
    enum class Fit { Stretch, ShrinkToFit };

    // The picture file of that name, found without regard to letter case (missing file →
    // fallback).
    Result loadFile(const QString& fileName, QSize box = {}, Fit fit = Fit::Stretch);

    // Pictures were written or replaced on disk (the databank editor gives characters their
    // portraits): every store looks at its folders again and decodes anew, so no window goes
    // on showing the picture a file held before.
    static void picturesChanged();

    // The screen density pictures are made for; 0 (the default) follows the application's.
    void setDevicePixelRatio(qreal ratio) { m_ratio = ratio; }
    qreal devicePixelRatio() const;

private:
    QString findFile(const QString& fileName);
    Result decodeBest(const QString& fileName, QSize box, Fit fit);
    // density: the picture's own pixels per unit of the box (2 for a NAME@2x file).
    Result decode(const QString& path, QSize box, Fit fit, int density);

    QString m_databankFolder;
    QStringList m_overrideFolders;
    mutable QStringList m_folders; // computed once per databank folder: it looks at the disk
    PictureIndex m_index;
    int m_generation = 0; // of the pictures on disk, when m_index was made
    qreal m_ratio = 0;
};
