#pragma once

#include <QString>

#include <chrono>
#include <optional>

// Whether the X server that DISPLAY names lets this program in, asked as Qt's
// xcb platform will ask it: a connection through libxcb with DISPLAY and the
// cookies of XAUTHORITY (or ~/.Xauthority), closed again at once. A server
// that refuses makes Qt abort, and says why only to the console.
//
// The connection is made in a child process: the X library writes the
// server's reason to the standard error, which the child hands over, and a
// server that takes the connection but never answers holds the start for at
// most `patience`.
//
// Why the server does not let the program in ("the X server refused the
// connection: Invalid MIT-MAGIC-COOKIE-1 key; the cookies came from ..."),
// as the text inside "the X display ... cannot be opened (...)"; nothing when
// it does, or when no child can be started to ask it.
std::optional<QString> xServerRefusal(std::chrono::milliseconds patience);
