#pragma once

#include <QString>

// What a command-line run tells the program that started it (RunOutcome),
// gathered as it goes: the errors and warnings it gives its caller, a source
// the engine repaired, a cancel. Its result decides between done and failed.
// Any thread.

// Logs the error, as every error of a run is logged, and keeps it as a reason
// the run fails.
void logRunError(const QString& error);
// Keeps an error logged elsewhere, such as an event's that ends the run.
void keepRunError(const QString& error);
// Logs the warning and keeps it.
void logRunWarning(const QString& warning);
void noteSourceRepaired();
// The run stopped before it wrote anything, as it was asked to.
void noteRunCancelled();

// Writes the outcome of a run that ends with the exit code into the
// descriptor the parent handed down for it (takeOutcomeDescriptor), once;
// nothing when the parent named none.
void sendRunOutcome(int exitCode);
