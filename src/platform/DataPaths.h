#pragma once

#include <QStringList>

// Where the program finds its data at run time: installed under share/tandemix, beside an
// installed program, or in the source tree when run from a build folder.
namespace DataPaths
{

// Existing data folders (each may hold images/ and samples/), most specific first.
QStringList dataFolders();
// The folder with the sample databank, or an empty string.
QString samplesFolder();
// Where a save dialog starts: the databank's folder when the user can write there and it is
// not the program's own data (the installed sample's folder is no place for a history);
// otherwise the user's Documents folder, or the home folder when there is none.
QString saveFolder(const QString& databankFolder);

} // namespace DataPaths
