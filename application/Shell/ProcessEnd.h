#pragma once

// Ends the process with the exit code once what it wrote is out: the run's
// outcome sent to its parent (sendRunOutcome), the console flushed, the log
// flushed and closed. No destructor runs: the memory and the descriptors are
// left to the system, and the crash handler stays until the end. Callable
// from any thread.
[[noreturn]] void endProcessAtOnce(int exitCode);
