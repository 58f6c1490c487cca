#pragma once

// The program as its own steps helper (StepConnection), started with the
// option stepsHelperOption and its socket at descriptor 3: knows every kind of
// step the batch and the hot folders hand it, writes its log entries after
// the program's in the log file the option "log-file" names, shows the job
// logs it writes in the language the program's settings name, and serves the
// program until it has gone. Returns the exit code.
int runStepsHelper(int argc, char** argv);
