#pragma once

// What the program takes from its start before it opens or decodes anything:
// the descriptors its parent handed down (noteInheritedFiles), and file names
// and arguments kept as their bytes (aux::keepFileNameBytes). The first call
// of main.
void takeProcessStart(int argc, char** argv);
