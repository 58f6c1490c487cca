#pragma once

class StartupOptions;

// The unattended run the command line asks for, or the usage text for --help;
// returns 0 or -1. An unknown option, a switch given a value, a run asked for
// with the wrong number of file names, or options and file names that ask for
// no run, are logged in one line and give -1, the last two with the usage.
int runCommandLineMode(const StartupOptions& options);

// Whether the command line asks for the usage text alone (--help without file
// names or a run), which needs no engine, no presets and no document.
bool commandLineAsksForUsageAlone(const StartupOptions& options);
