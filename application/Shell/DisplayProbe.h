#pragma once

#include <QString>

#include <optional>

// Whether anything answers where one of Qt's platform plugins will connect to
// its display, asked before the application object exists: Qt aborts when the
// plugin it chose cannot connect. "xcb" reads DISPLAY, the "wayland" plugins
// WAYLAND_DISPLAY; the answer is only that something listens there, not that
// it will let the program in.
//
// Why the platform's display cannot be opened ("the X display :99 cannot be
// opened (nothing listens at ...)"); nothing when something listens, and for
// platforms that need no display or one these do not know.
std::optional<QString> unreachableDisplay(const QString& platform);
