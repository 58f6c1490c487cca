#pragma once

// The interface module: the interface's layers and the test server, with the
// libraries only they use (Qt Quick and its controls, Qt Quick Widgets, D-Bus),
// built as a shared module of the program that only the interface modes
// load. The program itself holds every layer below them and lends them to the
// module, so a command-line run loads none of the interface.

// The module's one entry, looked up by name: plugs the interface and the test
// server into the hooks the shell leaves for them.
extern "C" void folvaneRegisterInterface();
using RegisterInterface = void (*)();
constexpr char registerInterfaceEntry[] = "folvaneRegisterInterface";

// Loads the module from the bundle (Contents/Frameworks, beside the folder of
// the running program) and runs its entry. False, after logging why, when it
// cannot be loaded.
bool loadInterfaceModule();

// Its entry for the program as its own steps helper (runStepsHelper).
extern "C" int folvaneRunStepsHelper(int argc, char** argv);
using RunStepsHelper = int (*)(int, char**);
constexpr char runStepsHelperEntry[] = "folvaneRunStepsHelper";

// Whether the program is started as its own steps helper: the helper's option
// comes first.
bool isStepsHelperRun(int argc, char** argv);
// Loads the module and runs the helper; -1, after logging why, when it cannot
// be loaded.
int runStepsHelperFromModule(int argc, char** argv);
