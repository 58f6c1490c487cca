#pragma once

#include <QString>

// The error entries of a failed child's output, one " - ERROR: ..." line each
// with its continuation lines, trimmed; the whole output when it holds none.
QString impositionErrors(const QString& output);
