/*
 * Stands in for a real output stream and writes nothing but a log. The calls list keeps the order
 * across the different kinds of call, while rects, paths and glyphs keep the full parameters that
 * the text lines shorten. Tests can compare whole lines, or just the sequence of operations
 * through kinds.
 */
#include "tests/PDF/Jobs/RecordingStream.h"

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "tests/support/SheetText.h"

#include <QFileInfo>
#include <QString>

#include <sstream>

namespace pdf::test {

namespace {

using folvane::test::rectText;

std::string pageText(const IPDFPage& page)
{
    // Only the file name goes into the text, so expectations do not depend on the directory. The
    // page and its document must not be null.
    const std::string path = page.getDocument()->getFilename();
    return std::to_string(page.getIndex()) + " of " + QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

} // namespace

std::string colorText(const ColorPtr& color)
{
    return color ? color->debugString() : "none";
}

void RecordingStream::beginPage(const RectTemplate<double>& mediaBox, eRotation rotation)
{
    calls.push_back("begin " + rectText(mediaBox) + " rotation " + std::to_string(static_cast<int>(rotation)));
}

void RecordingStream::setPageBox(ePageBoxType type, const RectTemplate<double>& box)
{
    calls.push_back("box " + std::to_string(static_cast<int>(type)) + " " + rectText(box));
}

void RecordingStream::addPage(const OStreamPageParams& params)
{
    calls.push_back("page " + pageText(*params.page) + " " + rectText(params.target) + " from " +
                    rectText(params.sourceBox) + " angle " + std::to_string(static_cast<int>(params.rotation)));
}

void RecordingStream::addPageFreeform(const OStreamPageParamsEx&)
{
    calls.push_back("freeform");
}

void RecordingStream::addLine(const OStreamLineParams& params)
{
    calls.push_back("line " + rectText({params.p1.x, params.p1.y, params.p2.x, params.p2.y}) + " " +
                    colorText(params.color));
}

void RecordingStream::addRect(const OStreamRectParams& params)
{
    rects.push_back(params);
    std::ostringstream text;
    // The stream prints a thickness of 1 as "1", where std::to_string would give "1.000000".
    text << "rect " << rectText(params.rect) << " stroke " << colorText(params.strokeColor) << " "
         << params.strokeThickness << " fill " << colorText(params.fillColor);
    calls.push_back(text.str());
}

std::int32_t RecordingStream::addBitmap(const OStreamBitmapParams&)
{
    calls.push_back("bitmap");
    // The same number for each bitmap, so callers cannot tell two bitmaps apart by it.
    return 0;
}

void RecordingStream::addImage(const OStreamImageParams& params)
{
    calls.push_back("image " + pageText(*params.page) + " " + rectText(params.target) + " angle " +
                    std::to_string(static_cast<int>(params.rotation)) + (params.tiled ? " tile" : ""));
}

void RecordingStream::addPath(const OStreamPathParams& params)
{
    paths.push_back(params);
    calls.push_back("path " + std::to_string(params.elements.size()) + " " + colorText(params.color));
}

void RecordingStream::addGlyphs(const OStreamGlyphsParams& params)
{
    glyphs.push_back(params);
    calls.push_back("glyphs " + std::to_string(params.glyphs.size()) + " " + colorText(params.color));
}

void RecordingStream::endPage()
{
    calls.push_back("end");
}

IPDFDocumentPtr RecordingStream::finalizeAndReturnDocument()
{
    calls.push_back("finalize");
    // There is no document to hand out; code run against this stream must cope with a null result.
    return nullptr;
}

std::vector<std::string> RecordingStream::kinds() const
{
    std::vector<std::string> words;
    for (const std::string& call : calls)
        words.push_back(call.substr(0, call.find(' ')));
    return words;
}

} // namespace pdf::test
