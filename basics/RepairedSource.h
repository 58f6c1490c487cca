#pragma once

#include <QString>

// The warning a command-line imposition gives when the engine had to repair
// its source: the output holds what could be read. The batch and hot-folder
// jobs show it among their child's warnings.
inline const QString repairedSourceWarning = QStringLiteral("the source was damaged and repaired; check the output");
