/*
 * Writes a PDF page by page: open the page, set its further boxes, let the callback draw, close
 * it, and finalize after the last.
 */
#include "tools/TestFile.h"

#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"

namespace test {

void writeTestPDF(const pdf::IPDFLibraryPtr& engine, const OFileParams& params)
{
    const pdf::IPDFOStreamPtr stream = engine->createOStream(params.name);
    const pdf::RectTemplate<double>& page = params.pageBox;
    for (int index = 0; index < params.pageCount; ++index) {
        stream->beginPage(page, params.rotation);
        // On a page {0, 0, 595, 842}, insets of 10 give the box {10, 10, 585, 832}.
        for (const auto& [type, inset] : params.boxes)
            stream->setPageBox(type, {page.x0 + inset.x0, page.y0 + inset.y0, page.x1 - inset.x1, page.y1 - inset.y1});
        params.content(stream, index, params);
        stream->endPage();
    }
    stream->finalizeAndReturnDocument();
}

} // namespace test
