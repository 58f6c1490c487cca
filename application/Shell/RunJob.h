#pragma once

#include "basics/OpenToRead.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ParametersParser;

// The steps the imposing command-line runs share. What a run reads is opened
// once, as a job opens it (aux::openToRead), and read through what was opened:
// nothing done to a name meanwhile changes what is read, and nothing that is
// no regular file is read at all.

// The run's source: the file a job's parent handed down open at the option
// sourceDescriptorOption, whose path then only names it, else the file at the path;
// nothing, with the error logged, when it cannot be read.
std::optional<aux::OpenedFile> sourceOfRun(const ParametersParser& parser, const QString& path);

// The run's preset, found as findPreset finds it, and read at once: through
// the file handed down open at presetDescriptorOption when there is one.
struct RunPreset
{
    QString path;
    QByteArray content;
};
// Logged; nothing when there is no such file, it cannot be read or is no
// preset of the program, with the error logged.
std::optional<RunPreset> presetOfRun(const ParametersParser& parser);

// The source read as the working job's, then the preset loaded into it.
// False, with the error logged, when the engine repaired the source and
// objects its pages use are still missing: its sheets would lose them (a
// font, an image) without a word; and when settings of the preset cannot be
// read, which would impose with their defaults.
bool loadRunJob(const QString& sourcePath, const aux::OpenedFile& source, const RunPreset& preset);
