#pragma once

#include <QIcon>

// The program's icon for every window, from the PNG sizes compiled in: Qt reads those
// without the SVG plugin, which Debian ships separately.
QIcon appIcon();
