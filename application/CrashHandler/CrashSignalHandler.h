#pragma once

#include <string>

// Installs the handler of SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT, on an
// alternate stack for the calling thread. On a crash it creates the dump
// folder when missing, writes "<time>-<process id>.dmp" into it, starts the
// program detached with "--crashdump=<dump>" (and "--crashlog=<log file>" when
// the run has a log), then ends the process by the same signal. Everything it
// needs is prepared here. Called once.
void prepareHandler(const std::string& dumpFolder, const std::string& program, const std::string& logFile);
