#pragma once

#include <QString>

// The error entries of a failed child's output, trimmed; the whole output when
// it holds none. An entry is a line with " ERROR: " after its time stamp, as
// the log file writes it, or a line that begins with "ERROR:", as the console
// does, each as " - ERROR: ..." with its continuation lines: up to the next
// time-stamped line for the first kind, up to the next empty, tagged or
// time-stamped line for the second.
QString impositionErrors(const QString& output);
