#include "application/Shell/ProcessStart.h"

#include "basics/ChildDescriptors.h"
#include "basics/FileNameBytes.h"
#include "basics/InheritedFiles.h"

void takeProcessStart(int argc, char** argv)
{
    noteInheritedFiles(argc, argv);
    // Nothing the parent left open reaches a program this one starts.
    aux::keepOnlyAcrossExec({});
    aux::keepFileNameBytes();
}
