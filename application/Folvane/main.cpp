// The program. A command-line run ends at once when its files are on disk,
// and only the interface modes and the steps helper load the interface module.
#include "application/Folvane/InterfaceModule.h"
#include "application/Shell/ProcessStart.h"
#include "application/Shell/ProgramEntry.h"

int main(int argc, char** argv)
{
    takeProcessStart(argc, argv);
    if (isStepsHelperRun(argc, argv))
        return runStepsHelperFromModule(argc, argv);
    if (asksForInterface(argc, argv) && !loadInterfaceModule())
        return -1;
    return runProgram(argc, argv, eCommandLineEnd::ExitAtOnce);
}
