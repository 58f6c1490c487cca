#pragma once

// Platform: what the host does for a plug-in outside its own windows. Unlike
// the other tables, any thread may call it.

// alert shows a message with its title and returns once it is shown; openURL
// hands a web address to the system.
#define PLATFORM_PROCS(P)                                                                                              \
    P(void, alert, (const char* title, const char* text))                                                              \
    P(void, openURL, (const char* url))
