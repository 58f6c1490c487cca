#pragma once

class StartupOptions;

// The interface run: the start document, the main window, the test server when
// asked for, and the event loop, whose exit code it returns. -1 at once, after
// an error event, when this build has no interface, and after a line with the
// usage when nobody could see the window.
int runInterfaceMode(const StartupOptions& options);
