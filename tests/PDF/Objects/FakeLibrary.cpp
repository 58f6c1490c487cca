/*
 * Stands in for a PDF engine behind the service hooks and notes what is asked of it.
 * installFakeEngine hooks in one shared FakeLibrary, whose documents come from its `files` map.
 * Each drawing context writes into a DrawingRecord that the library also holds, so a test can read
 * it after the context is gone. RasterPageRecorder works apart from these and collects the calls
 * that set up raster pages.
 */
#include "tests/PDF/Objects/FakeLibrary.h"

#include "PDF/Objects/PDFBitmapQt.h"
#include "PDF/Objects/ServiceHooks.h"

#include <QImage>

#include <stdexcept>

namespace pdf::test {

RecordingDrawingContext::RecordingDrawingContext(const SizeTemplate<int>& size, bool withAlpha,
                                                 std::shared_ptr<DrawingRecord> record)
    : IPDFDrawingContext(size)
    , m_record(std::move(record))
{
    m_record->size = size;
    m_record->withAlpha = withAlpha;
}

IPDFBitmapPtr RecordingDrawingContext::getBitmap() const
{
    // QImage leaves the pixels uninitialised here, so just the size of this bitmap means anything.
    return std::make_shared<PDFBitmapQt>(QImage(getSize().width, getSize().height, QImage::Format_RGB32));
}

IPDFOStreamPtr FakeLibrary::createOStream(const std::string&) const
{
    throw std::logic_error("not used by these tests");
}

IPDFDrawingContextPtr FakeLibrary::createDrawingContext(const SizeTemplate<int>& size, bool withAlpha) const
{
    // Each context gets a fresh record; an earlier context goes on writing to its own, which
    // `drawing` no longer points to.
    drawing = std::make_shared<DrawingRecord>();
    return std::make_shared<RecordingDrawingContext>(size, withAlpha, drawing);
}

IPDFBitmapPtr FakeLibrary::createBitmap(const QImage& image) const
{
    return std::make_shared<PDFBitmapQt>(image);
}

IPDFDocumentPtr FakeLibrary::createDocument() const
{
    return std::make_shared<FakeDocument>(std::vector<FakePageSpec>{});
}

IPDFDocumentPtr FakeLibrary::loadDocument(const std::string& path) const
{
    const auto file = files.find(path);
    if (file == files.end())
        throw std::runtime_error("cannot open " + path);
    // Counted after the lookup, so a failed open leaves `loads` as it was.
    ++loads;
    return std::make_shared<FakeDocument>(file->second);
}

IPDFDocumentPtr FakeLibrary::loadDocument(const QByteArray&, const std::string&) const
{
    throw std::logic_error("not used by these tests");
}

IPDFDocumentPtr FakeLibrary::loadDocument(int, const std::string& name) const
{
    return loadDocument(name);
}

std::shared_ptr<FakeLibrary> installFakeEngine()
{
    auto engine = std::make_shared<FakeLibrary>();
    // The lambda holds a shared pointer, so the hooks keep the engine alive, and both names lead
    // to the same object and the same counters.
    const ServiceHooks::EngineFactory factory = [engine](const std::string&) { return engine; };
    ServiceHooks::instance().engines["mupdf"] = factory;
    ServiceHooks::instance().engines["acrobat"] = factory;
    return engine;
}

void RasterPageRecorder::beginPage(const RectTemplate<double>& mediaBox_, eRotation rotation_)
{
    mediaBox = mediaBox_;
    rotation = rotation_;
}

void RasterPageRecorder::setPageBox(ePageBoxType type, const RectTemplate<double>& box)
{
    // A list in call order, so a box that is set twice shows up twice.
    boxes.emplace_back(type, box);
}

std::int32_t RasterPageRecorder::addBitmap(const OStreamBitmapParams& params)
{
    bitmaps.push_back(params);
    return bytesPerBitmap;
}

} // namespace pdf::test
