#pragma once

// What the command-line imposition checks and says around its export, beyond
// the preflight.

// False, with the error logged, when the loaded job builds no sheet: its
// output would be an empty file, whatever the options say.
bool jobBuildsSheets();

// Warnings a successful run still owes its caller, one line each: preprocessors
// that failed while the preflight was ignored, and a source the engine had to
// repair.
void logImposeWarnings();
