#pragma once

#include <QImage>

namespace tellura::app {

// The window icon, painted rather than carried as a file: a teal square with a white, smiling round figure on
// two small feet and a red euro coin above it.
QImage paint_window_icon(int size = 512);

// What every window of the program shares and QML cannot set itself: the icon (painted at each size the
// window system asks for) and the default font family "Inter" (taken from the installed fonts), which the
// controls take as well. Needs the QGuiApplication; call before the first window is made.
void apply_window_look();

} // namespace tellura::app
