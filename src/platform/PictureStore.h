#pragma once

#include "platform/PictureFolders.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

// Turns a character's name into its picture. Looks in images/ beside the program, then
// beside the last databank loaded, then in the data folders; file names match without
// regard to letter case. A missing picture gives noimage.jpg; any other failure (a corrupt
// or oversized file) reports Failed so the caller keeps the picture it had. Decoded
// pictures are cached.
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
    // Folders searched for images/, in order (for tests and the About box).
    QStringList imageFolders() const;
    void setImageFoldersForTesting(const QStringList& folders);

    Result pictureFor(const QString& characterName);
    // Loads one file with the same rules (missing file → fallback).
    Result loadFile(const QString& fileName);

private:
    QString findFile(const QString& fileName);
    Result decode(const QString& path);

    QString m_databankFolder;
    QStringList m_overrideFolders;
    mutable QStringList m_folders; // computed once per databank folder: it looks at the disk
    PictureIndex m_index;
};
