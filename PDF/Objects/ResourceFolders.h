#pragma once

#include "PDF/Types/Enums.h"

#include <QString>

// Where the mark resource PDFs live: one folder per kind below
// "<application data>/images", paths written with native separators.
namespace pdf {

// "Star Targets", "Bull Eyes", "Color Bars" or "Custom Marks"; throws for other values.
QString resourceDirectoryName(eResourceType type);
QString resourcesRootDirectory();
QString resourceDirectory(eResourceType type);

// The built-in copies of the marks, ":/" + resourceDirectoryName(type), and the
// placeholders under ":/Placeholders"; readable once this has run (any thread, repeatable).
void registerBuiltInMarks();

} // namespace pdf
