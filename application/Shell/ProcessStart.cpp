#include "application/Shell/ProcessStart.h"

#include "application/Basics/FileNameBytes.h"
#include "application/Basics/InheritedFiles.h"

void takeProcessStart(int argc, char** argv)
{
    noteInheritedFiles(argc, argv);
    aux::keepFileNameBytes();
}
