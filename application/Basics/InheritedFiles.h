#pragma once

#include <QString>

// The command-line options through which an unattended job hands its child
// the source and the preset open, each as the number of a descriptor the
// child inherits: the job's own, not told in the usage.
inline const QString sourceDescriptorOption = QStringLiteral("source-fd");
inline const QString presetDescriptorOption = QStringLiteral("preset-fd");
