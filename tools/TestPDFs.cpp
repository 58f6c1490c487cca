/*
 * Describes three test PDFs and writes them one after another. Each factory fills an OFileParams
 * with a bare file name, a page box and a drawing callback; generateTestPDFs then puts the folder
 * in front of the name and hands the result to writeTestPDF.
 */
#include "tools/TestPDFs.h"

#include "PDF/Objects/Services.h"
#include "toolbox/logger/log.h"
#include "tools/BitmapsContent.h"
#include "tools/PageContents.h"

#include <QDir>

#include <string>
#include <vector>

namespace test {

namespace {

constexpr pdf::RectTemplate<double> kA4{0, 0, 595, 842};
constexpr int kSeparationPages = 64;

} // namespace

OFileParams colorBoxesFile()
{
    OFileParams params;
    params.name = "color_boxes.pdf";
    params.pageCount = 1;
    params.pageBox = kA4;
    params.content = drawColorBoxes;
    return params;
}

OFileParams bitmapsFile(const pdf::IPDFLibraryPtr& engine, const QString& folder)
{
    OFileParams params;
    params.name = "bitmaps.pdf";
    params.pageCount = 1;
    params.pageBox = {0, 0, 2000, 3000};
    params.content = content::bitmaps::content(engine, folder);
    return params;
}

// The page count goes into the name too, so files of different lengths don't overwrite each other:
// 64 gives "SeparationCS_64.pdf".
OFileParams separationFile(int pages)
{
    OFileParams params;
    params.name = "SeparationCS_" + std::to_string(pages) + ".pdf";
    params.pageCount = pages;
    params.pageBox = kA4;
    params.content = drawSeparationNumber;
    return params;
}

void generateTestPDFs(pdf::Services& services, const QString& resources, const QString& outputDir)
{
    const pdf::IPDFLibraryPtr engine = services.library();
    const QString folder = outputDir.isEmpty() ? QDir::currentPath() : outputDir;
    // All descriptions are built before the first file is written, so an exception while preparing
    // the bitmaps leaves no output at all.
    std::vector<OFileParams> files = {colorBoxesFile(), bitmapsFile(engine, resources),
                                      separationFile(kSeparationPages)};
    for (OFileParams& file : files) {
        // Joined as given: a folder ending in a separator keeps it doubled.
        file.name = (folder + QDir::separator() + QString::fromStdString(file.name)).toStdString();
        toolbox::logger::info() << "Generating test: " << file.name;
        writeTestPDF(engine, file);
    }
}

} // namespace test
