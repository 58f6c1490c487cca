#pragma once

#include <string>

namespace mupdf {

// True when MuPDF reads the cross-reference table and the page tree of the PDF
// open at the descriptor only by repairing the file, or cannot read them at
// all; a file still being written is such a file. The file is read through a
// duplicate of the descriptor; `name` names it in the engine's messages.
// Starts the engine's base context when there is none yet.
bool needsRepair(int descriptor, const std::string& name);

} // namespace mupdf
