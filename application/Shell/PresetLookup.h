#pragma once

#include <QByteArray>
#include <QString>

class ParametersParser;

// The preset a command-line run imposes with.
struct PresetLookup
{
    QString path;
    // The option's value as written; empty when the last project was taken.
    QString name;
};

// The preset named by the option `preset`, else `project`: what is at that
// path, else, for a name without a folder, that name in the default presets
// folder. Without either option, the last project named in that folder.
// Whether it is a file to read is for its opening to tell.
PresetLookup findPreset(const ParametersParser& parser);

// Whether the content is written in some preset format of the program, rather
// than being another program's XML, JSON or a renamed PDF. Says nothing about
// whether it loads.
bool isFolvanePreset(const QByteArray& content);
