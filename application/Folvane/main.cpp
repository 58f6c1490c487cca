#include "UserInterface/InterfaceStartup.h"
#include "application/Shell/ProgramEntry.h"

int main(int argc, char** argv)
{
    registerUserInterface();
    return runProgram(argc, argv);
}
