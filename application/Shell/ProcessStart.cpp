#include "application/Shell/ProcessStart.h"

#include "application/Basics/ChildDescriptors.h"
#include "application/Basics/FileNameBytes.h"
#include "application/Basics/InheritedFiles.h"

void takeProcessStart(int argc, char** argv)
{
    noteInheritedFiles(argc, argv);
    // Nothing the parent left open reaches a program this one starts.
    aux::keepOnlyAcrossExec({});
    aux::keepFileNameBytes();
}
