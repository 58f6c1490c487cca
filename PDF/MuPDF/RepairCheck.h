#pragma once

#include <string>

namespace mupdf {

// True when MuPDF reads the cross-reference table and the page tree of the PDF
// at the path (UTF-8) only by repairing the file, or cannot read them at all;
// a file still being written is such a file. Starts the engine's base context
// when there is none yet.
bool needsRepair(const std::string& path);

} // namespace mupdf
