#pragma once

#include <QString>

// True when the file is a PDF complete by its own structure: "%%EOF" within
// its last kilobyte, and the engine reads it without repairing it. A file
// still being written, or cut, is not.
bool isWholePdf(const QString& path);
