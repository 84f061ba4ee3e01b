// What each platform's file (desktop_x11.cpp, desktop_windows.cpp, desktop_wasm.cpp,
// desktop_plain.cpp) gives the platform-free part of the desktop.
#pragma once

#include <QFont>
#include <QStringList>

namespace toolkit::native {

// The dialog font's families, the first installed one taken. Only families the platform has: a
// family Qt has to search for and miss costs every start some milliseconds.
QStringList dialogFontFamilies();

// How the dialog font's glyphs are fitted to the pixels.
QFont::HintingPreference dialogFontHinting();

// Sets what the platform's Qt reads from the environment as it starts, before the application
// is made.
void prepareEnvironment();

// Whether the plain windows stand in a column at the screen's left edge, out of the way of the
// centred ones (a web page), rather than where the program asks (a desktop).
bool plainWindowsInAColumn();

// Whether a plain window takes the focus as it opens, as a new window does on a desktop. A page
// has no Alt+Tab to give it back: there the keyboard stays where it was.
bool plainWindowsTakeFocus();

} // namespace toolkit::native
