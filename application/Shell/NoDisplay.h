#pragma once

class StartupOptions;

// Before the application object exists: when none of QT_QPA_PLATFORM, DISPLAY
// and WAYLAND_DISPLAY is set, the program chooses the offscreen platform
// itself, with Qt Quick's software scene graph (offscreen offers no OpenGL),
// so that command-line runs work on servers.
void chooseOffscreenWithoutDisplay();

// An interface run on the offscreen platform chosen above, without a port for
// the test server, has nobody to see its window and would run for ever.
bool isInterfaceUnseen(const StartupOptions& options);

// Says so in one line, with the usage; returns the run's exit code, -1.
int refuseUnseenInterface();
