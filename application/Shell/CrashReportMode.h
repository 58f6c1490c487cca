#pragma once

class StartupOptions;

// The crash-report viewer started by the crash handler: shows the crash
// message for the dump named by "crashdump"; returns 0.
int runCrashReportMode(const StartupOptions& options);
