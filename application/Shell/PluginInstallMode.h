#pragma once

class StartupOptions;

// Removes or installs the Acrobat plug-in as the options ask; returns the
// installer's exit code, -1 when neither option carries work.
int runPluginInstallMode(const StartupOptions& options);
