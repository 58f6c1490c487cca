#pragma once

#include <QString>

#include <optional>

// Whether anything answers where one of Qt's platform plugins will connect to
// its display, asked before the application object exists: Qt aborts when the
// plugin it chose cannot connect. "xcb" reads DISPLAY, the "wayland" plugins
// WAYLAND_DISPLAY.
//
// Why nothing answers where the platform connects ("the X display :99 cannot
// be opened (nothing listens at ...)"); nothing when something listens, and
// for platforms that need no display or one these do not know.
std::optional<QString> unreachableDisplay(const QString& platform);

// Why the platform's display cannot be opened: nothing answers there, or, for
// X, the server does not let the program in ("the X display :99 cannot be
// opened (the X server refused the connection: ...)", see xServerRefusal).
// A Wayland display is only asked whether something listens.
std::optional<QString> unopenableDisplay(const QString& platform);
