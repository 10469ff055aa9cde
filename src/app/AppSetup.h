#pragma once

// What the program tells Qt and the desktop about itself, before the first window: its
// name and version, the desktop file that identifies it, the icon of every window, and the
// texts in the user's language.
// No display name: Qt would append one to every window title on X11.
void setUpApplication();
