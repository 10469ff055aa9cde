#pragma once

#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// Files dragged from the file manager onto a window that opens databanks: the window takes
// one local file and hands its path on; several files, a web address or text are refused
// while still being dragged, so the pointer shows they would not open.
namespace DroppedFile
{

// The path of the one local file dragged, or an empty string.
QString localFile(const QMimeData* data);

// Lets `window` take such drops; `open` gets the dropped file's path.
void openOnDrop(QWidget* window, std::function<void(const QString&)> open);

} // namespace DroppedFile
