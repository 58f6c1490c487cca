#pragma once

class StartupOptions;

// The unattended run the command line asks for, or the usage text when it
// asks for none; returns 0 or -1. An unknown option, or a run asked for with
// the wrong number of file names, is logged in one line and gives -1.
int runCommandLineMode(const StartupOptions& options);
