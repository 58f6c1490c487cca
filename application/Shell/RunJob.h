#pragma once

#include <QString>

#include <optional>

class ParametersParser;

// The steps the imposing command-line runs share.

// The path of the run's preset, logged; nothing when there is no such file or
// it is no preset of the program, with the error logged.
std::optional<QString> presetOfRun(const ParametersParser& parser);

// The source opened as the working job's, then the preset loaded into it.
void loadRunJob(const QString& source, const QString& presetPath);
