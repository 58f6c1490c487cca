#pragma once

// The interface run: the start document, the main window and the event loop,
// whose exit code it returns; start-up has started the test server. -1 at
// once, after an error event, when this build has no interface, and after a
// line with the usage when nobody could see the window.
int runInterfaceMode();
