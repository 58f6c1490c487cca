#pragma once

#include "plugin/sdk/PDTypes.h"

#include <string>

namespace acrohost {

// Writes the document to path, edited page contents included, replacing a
// file there only once all is written; the document keeps standing for its
// own file. Throws
// std::runtime_error when it cannot be written.
void writeDocument(PDDoc document, const std::string& path);

} // namespace acrohost
