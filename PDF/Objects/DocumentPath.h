#pragma once

#include "PDF/Objects/IPDFDocument.h"

#include <QString>

#include <string>

namespace pdf {

// What the engine opens a file by: the file system's bytes of its path, which
// need not be valid UTF-8 (a Latin-1 name from an old client's share).
std::string enginePath(const QString& path);
// A path the engine names a file by, as the program opens it again.
QString pathFromEngine(const std::string& path);
// The document's file as a path the program opens again.
QString pathOf(const IPDFDocument& document);

} // namespace pdf
