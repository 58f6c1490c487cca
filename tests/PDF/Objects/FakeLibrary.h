#pragma once

#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "tests/PDF/Objects/FakeEngine.h"

#include <map>
#include <memory>
#include <vector>

// An engine for the service registry's tests: it records what the registry asks
// of it and makes drawing contexts that record what is drawn.
namespace pdf::test {

struct DrawingRecord
{
    SizeTemplate<int> size;
    bool withAlpha = false;
    ColorRGB clearedTo;
    Transform2D matrix;
};

class RecordingDrawingContext : public IPDFDrawingContext
{
public:
    RecordingDrawingContext(const SizeTemplate<int>& size, bool withAlpha, std::shared_ptr<DrawingRecord> record);

    IPDFBitmapPtr getBitmap() const override;
    void clear(const ColorRGB& color) override { m_record->clearedTo = color; }
    void drawPage(const IPDFPageConstPtr&, const Transform2D& matrix) override { m_record->matrix = matrix; }

private:
    std::shared_ptr<DrawingRecord> m_record;
};

class FakeLibrary : public IPDFLibrary
{
public:
    std::string getName() const override { return "fake"; }
    void initialize() override { ++initialized; }
    void finalize() override { ++finalized; }
    IPDFOStreamPtr createOStream(const std::string& path) const override;
    IPDFDrawingContextPtr createDrawingContext(const SizeTemplate<int>& size, bool withAlpha) const override;
    IPDFBitmapPtr createBitmap(const QImage& image) const override;
    IPDFDocumentPtr createDocument() const override;
    IPDFDocumentPtr loadDocument(const std::string& path) const override;
    IPDFDocumentPtr loadDocument(const QByteArray& data, const std::string& name) const override;
    // As the path form, by the name.
    IPDFDocumentPtr loadDocument(int descriptor, const std::string& name) const override;

    int initialized = 0;
    int finalized = 0;
    // The files `loadDocument` opens: each load makes a new document of these pages.
    std::map<std::string, std::vector<FakePageSpec>> files;
    mutable int loads = 0;
    // The drawing of the latest context made.
    mutable std::shared_ptr<DrawingRecord> drawing;
};

// Registers one FakeLibrary under both engine names and returns it; the registry
// creates it on `init`.
std::shared_ptr<FakeLibrary> installFakeEngine();

// Records the page set-up and the bitmaps of raster pages.
class RasterPageRecorder : public RecordingOStream
{
public:
    void beginPage(const RectTemplate<double>& mediaBox, eRotation rotation) override;
    void setPageBox(ePageBoxType type, const RectTemplate<double>& box) override;
    std::int32_t addBitmap(const OStreamBitmapParams& params) override;
    void endPage() override { ++pagesEnded; }

    RectTemplate<double> mediaBox;
    eRotation rotation = eRotation::Rotation0;
    std::vector<std::pair<ePageBoxType, RectTemplate<double>>> boxes;
    std::vector<OStreamBitmapParams> bitmaps;
    std::int32_t bytesPerBitmap = 0;
    int pagesEnded = 0;
};

} // namespace pdf::test
