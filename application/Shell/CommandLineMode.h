#pragma once

class StartupOptions;

// The unattended run the command line asks for, or the usage text for --help;
// returns 0 or -1. An unknown option, a run asked for with the wrong number of
// file names, or options and file names that ask for no run, are logged in one
// line and give -1, the last with the usage.
int runCommandLineMode(const StartupOptions& options);
