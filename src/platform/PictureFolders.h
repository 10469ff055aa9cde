#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Where the program looks for character pictures, and what it finds there. QtCore only:
// the picture loader and the databank checker ask the same question, the checker without
// a display.
namespace PictureFolders
{

// images/ beside the program, then beside the databank (when a folder is given), then in
// each data folder; existing or not, without repeats.
QStringList search(const QString& databankFolder);
// Follows links; a FIFO, socket or device is no picture, whatever its name (opening one
// could block for good).
bool isRegularFile(const QString& path);
// The names of the regular files in all of the folders, upper-cased: a name is in it when
// some folder holds that file, whatever the letter case.
QSet<QString> upperCaseFileNames(const QStringList& folders);

} // namespace PictureFolders

// The regular files of a few folders by name, letter case ignored. Each folder is listed
// once, on first use, so a databank's worth of look-ups costs one listing per folder.
class PictureIndex
{
public:
    // The path of fileName in the first folder that holds it, or an empty string.
    QString find(const QStringList& folders, const QString& fileName);
    // Forget the listings: pictures added since are found again.
    void clear() { m_folders.clear(); }

private:
    QHash<QString, QHash<QString, QString>> m_folders; // folder → (lower-case name → real name)
};
