#pragma once

#include <memory>

class Application;

// Parses the command line and chooses the platform for its mode, makes the
// start-up object and the application object, and runs the start-up sequence.
// The application object then owns the start-up object; releasing it shuts
// the program down.
std::shared_ptr<Application> createApplication(int& argc, char** argv);

// The whole program: start-up, the application mode's run and the shutdown.
// Returns the exit code: the run's result, or -1 after reporting an exception
// that escaped start-up (without a shutdown) or the run (after the shutdown).
int runProgram(int& argc, char** argv);
