#pragma once

#include <memory>

class Application;

// Parses the command line and chooses the platform for its mode, makes the
// start-up object and the application object, and runs the start-up sequence.
// The application object then owns the start-up object; releasing it shuts
// the program down.
std::shared_ptr<Application> createApplication(int& argc, char** argv);

// How a command-line run ends: with the whole shutdown, as a process that
// goes on needs it (tests that start the program in-process), or, in the
// program itself, at once once its files are on disk (endProcessAtOnce):
// the memory of the source's objects is the system's to free.
enum class eCommandLineEnd { ShutDown, ExitAtOnce };

// The whole program: start-up, the application mode's run and the shutdown.
// Returns the exit code: the run's result, or -1 after reporting an exception
// that escaped start-up (without a shutdown) or the run (after the shutdown).
// A command-line run that ends at once does not return, nor does an
// interface run that a fatal error ended: its process ends at once, after
// the settings are saved.
int runProgram(int& argc, char** argv, eCommandLineEnd commandLineEnd = eCommandLineEnd::ShutDown);

// Whether the command line asks for one of the interface modes.
bool asksForInterface(int argc, char** argv);
