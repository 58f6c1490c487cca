#pragma once

#include <QString>

// The executable that the application's child runs start: this program itself,
// unless a test has named another one.
QString programPath();
// An empty path restores this program. Set it before any child starts.
void setProgramPath(const QString& path);

// The executable that runs the steps helper of unattended jobs: this program
// itself, unless a test, whose own executable is none, has named it. An empty
// path restores this program. Set it before a helper starts.
QString stepsHelperProgram();
void setStepsHelperProgram(const QString& path);
