#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "tools/TestFile.h"

#include <QString>

namespace pdf {
class Services;
}

namespace test {

// "color_boxes.pdf": one A4 page of the eight standard colours.
OFileParams colorBoxesFile();
// "bitmaps.pdf": one 2000 × 3000 page with the JPEG files of the folder.
OFileParams bitmapsFile(const pdf::IPDFLibraryPtr& engine, const QString& folder);
// "SeparationCS_<pages>.pdf": A4 pages numbered in Separation spaces that share one name.
OFileParams separationFile(int pages);

// Writes the three test files into outputDir, the current folder when it is
// empty, logging each path. Files finished before a failure stay.
void generateTestPDFs(pdf::Services& services, const QString& resources, const QString& outputDir);

} // namespace test
