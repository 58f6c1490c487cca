#pragma once

#include <QString>

// True when the regular file open at the descriptor has "%%EOF" within its
// last kilobyte: a writer has reached the end of a PDF, whole or damaged. A
// file still being written, cut, empty or of another kind has no such end.
bool endsAsPdf(int descriptor);

// True when the regular file open at the descriptor is no PDF, however it
// goes on: a writer writes a PDF's header first, and the file's first
// kilobyte holds no "%PDF-", nor does the whole file when it is shorter but
// long enough for one.
bool lacksPdfHeader(int descriptor);

// True when the file open at the descriptor is a PDF complete by its own
// structure: it ends as a PDF and the engine reads it without repairing it.
// `name` names it in the engine's messages.
bool isWholePdf(int descriptor, const QString& name);
