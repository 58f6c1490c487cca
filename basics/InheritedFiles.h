#pragma once

#include <QString>

// The command-line options through which an unattended job hands its child
// the source and the preset open, each as the number of a descriptor the
// child inherits: the job's own, not told in the usage.
inline const QString sourceDescriptorOption = QStringLiteral("source-fd");
inline const QString presetDescriptorOption = QStringLiteral("preset-fd");

// Notes which descriptors the arguments name at those options are open now,
// and the one the environment names for the run's outcome (runOutcomeVariable),
// which it takes out of the environment: no program this one starts writes
// there. Called first thing in the program, before it opens anything of its
// own or starts a thread: a descriptor open then was handed down by the parent.
void noteInheritedFiles(int argc, char** argv);

// Whether the descriptor was noted as handed down and not taken yet; true once
// for each, so that no descriptor has two owners.
bool takeInheritedFile(int descriptor);

// The descriptor the parent handed down for the run's outcome; -1 when it
// named none, or none that was open. Once: later calls give -1.
int takeOutcomeDescriptor();
