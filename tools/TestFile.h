#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// Small PDFs written through the active engine, for developers to see how the
// engine writes colours, outline texts, Separation spaces and placed images.
namespace test {

struct OFileParams;

// Draws page `index` (from 0) on the stream's open page.
using PageContent = std::function<void(std::shared_ptr<pdf::IPDFOStream>, int, const OFileParams&)>;

// One test file.
struct OFileParams
{
    std::string name; // UTF-8; the path the file is written to
    int pageCount = 0;
    pdf::RectTemplate<double> pageBox; // media box of every page, points
    pdf::eRotation rotation = pdf::eRotation::Rotation0;
    // Further page boxes as insets from pageBox: left, bottom, right, top.
    std::map<pdf::ePageBoxType, pdf::RectTemplate<double>> boxes;
    PageContent content;
};

// Writes the file at params.name; an empty content throws std::bad_function_call
// at the first page, and the file is then not written.
void writeTestPDF(const pdf::IPDFLibraryPtr& engine, const OFileParams& params);

} // namespace test
