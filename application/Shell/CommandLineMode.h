#pragma once

class StartupOptions;

// The unattended run the command line asks for, or the usage text when it
// asks for none; returns 0 or -1.
int runCommandLineMode(const StartupOptions& options);
