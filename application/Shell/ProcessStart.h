#pragma once

// What the program takes from its start before it opens or decodes anything:
// the descriptors its parent handed down (noteInheritedFiles), closed from
// then on in the programs it starts as all its own are, and file names
// and arguments kept as their bytes (aux::keepFileNameBytes). The first call
// of main.
void takeProcessStart(int argc, char** argv);
