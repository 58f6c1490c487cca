#pragma once

#include <csignal>

// Writing a crash dump from inside a signal handler: async-signal-safe calls
// only, no allocation.
namespace crash_dump {

// "SIGSEGV" and the like; "signal" for one the handler does not install.
const char* signalName(int signal);

// Appends the decimal digits of the value to the text at out; returns the end.
char* appendDecimal(char* out, unsigned long long value);

// The dump as text: the signal, the fault address, the thread and process,
// the time, the raw backtrace and the process's memory map.
void write(int fd, int signal, const siginfo_t* info, long seconds);

// Loads what the backtrace needs, so that the first backtrace in the handler
// does not allocate.
void prepareBacktrace();

} // namespace crash_dump
