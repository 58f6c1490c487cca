#pragma once

// Writes the command-line usage to the log file and the console.
void printUsage();
