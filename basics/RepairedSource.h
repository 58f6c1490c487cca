#pragma once

#include <QtGlobal>

// The warning a command-line imposition gives when the engine had to repair
// its source: the output holds what could be read. The batch and hot-folder
// jobs show it, in the interface's language, when their child says so.
inline constexpr char repairedSourceWarning[] =
    QT_TRANSLATE_NOOP("Batch", "the source was damaged and repaired; check the output");
