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

} // namespace DataPaths
