#pragma once

#include "PDF/Types/Enums.h"

#include <QString>

#include <map>

// Where the mark resource PDFs live: one folder per kind below
// "<application data>/images", paths written with native separators.
namespace pdf {

// "Star Targets", "Bull Eyes", "Color Bars" or "Custom Marks"; throws for other values.
QString resourceDirectoryName(eResourceType type);
QString resourcesRootDirectory();
QString resourceDirectory(eResourceType type);

// Every kind, in the order their folders are loaded.
inline constexpr eResourceType markKinds[] = {eResourceType::StarTarget, eResourceType::BullEye,
                                              eResourceType::ColorBar, eResourceType::CustomMark};

// The folder the marks of each kind are read from.
using MarkFolders = std::map<eResourceType, QString>;
// The user's folders, resourceDirectory of each kind.
MarkFolders userMarkFolders();
// Where the user's folder of the kind cannot be made: its built-in files,
// readable once registerBuiltInMarks has run.
QString builtInMarkFolder(eResourceType type);
// Whether the file or folder is one of the program's own (":/...").
bool isBuiltIn(const QString& path);

// The built-in copies of the marks, ":/" + resourceDirectoryName(type), and the
// placeholders under ":/Placeholders"; readable once this has run (any thread, repeatable).
void registerBuiltInMarks();

} // namespace pdf
