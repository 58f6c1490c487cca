#pragma once

#include <QString>

// True when the path is a regular file with "%%EOF" within its last kilobyte:
// a writer has reached the end of a PDF, whole or damaged. A file still being
// written, cut, empty or of another kind has no such end. Never waits: a FIFO,
// device or socket is not read at all.
bool endsAsPdf(const QString& path);

// True when the file is a PDF complete by its own structure: it ends as a PDF
// and the engine reads it without repairing it.
bool isWholePdf(const QString& path);
