#pragma once

#include <QString>

class ParametersParser;

// The preset a command-line run imposes with.
struct PresetLookup
{
    bool found = false;
    QString path;
    // The option's value as written; empty when the last project was taken.
    QString name;
};

// The preset named by the option `preset`, else `project`: a file at that
// path, else that name in the default presets folder. Without either option,
// the last project named in that folder.
PresetLookup findPreset(const ParametersParser& parser);
