/*
 * Gives tests a document, pages and output streams that need no real engine. FakeDocument and
 * FakePage answer from FakePageSpec values and leave the rest to the base classes, so that shared
 * code runs against known boxes. The two recorders stop a placement at different depths:
 * RecordingOStream keeps what arrives at addPageFreeform, while PlacementRecorder already catches
 * it at addPage.
 */
#pragma once

#include "PDF/Objects/OStreamParams.h"
#include "PDF/Objects/PDFDocumentBase.h"
#include "PDF/Objects/PDFOStreamBase.h"
#include "PDF/Objects/PDFPageBase.h"

#include <map>
#include <vector>

// A small in-memory engine for the engine-neutral bases: pages are boxes, a
// rotation and an annotation flag.
namespace pdf::test {

struct FakePageSpec
{
    // Indexed by the value of ePageBoxType, so the values 0 to 4 fit.
    std::array<RectTemplate<double>, 5> boxes{};
    eRotation rotation = eRotation::Rotation0;
    bool annotations = false;
    // Reading a box fails, as a page the engine cannot load.
    bool broken = false;

    FakePageSpec& with(ePageBoxType type, const RectTemplate<double>& box);
};

// Every box equal to the media box.
FakePageSpec fakePage(const RectTemplate<double>& media, eRotation rotation = eRotation::Rotation0);

class FakePage : public PDFPageBase
{
public:
    FakePage(IPDFDocument* document, std::uint64_t index, std::shared_ptr<FakePageSpec> spec);

    void preload() const override { }
    RectTemplate<double> getBox(ePageBoxType type) const override;
    // Rotation and annotation flag still answer for a broken spec; only getBox throws.
    eRotation getRotation() const override { return m_spec->rotation; }
    bool hasAnnotations() const override { return m_spec->annotations; }

private:
    // Shared with the document: the page sees later edits made through spec(), and the spec stays
    // alive for it after removePageAtIndex drops it from the list.
    std::shared_ptr<FakePageSpec> m_spec;
};

class FakeDocument : public PDFDocumentBase
{
public:
    explicit FakeDocument(std::vector<FakePageSpec> pages, QByteArray xmp = {},
                          std::map<std::string, std::string> info = {});

    std::string getFilename() const override { return "fake.pdf"; }
    void insertPageAtIndex(const IPDFPagePtr& page, std::int32_t index) override;
    void removePageAtIndex(std::uint64_t index) override;
    std::string getValueFromInfoDictionary(const std::string& key) const override;
    void readXMPData(QByteArray& xmp) const override { xmp = m_xmp; }
    IPDFDocumentColorManagerPtr getColorManager() override { return nullptr; }
    void initializePagePointer(PDFPageBasePtr& slot, std::uint64_t index) override;

    // A live reference, so a test can change a page after the document is built. An index past the
    // last page throws std::out_of_range.
    FakePageSpec& spec(std::uint64_t index) { return *m_specs.at(index); }
    int pagesMade() const { return m_pagesMade; }

private:
    std::vector<std::shared_ptr<FakePageSpec>> m_specs;
    QByteArray m_xmp;
    std::map<std::string, std::string> m_info;
    // Goes up with each FakePage made, so a test can tell a page that was kept from one that was
    // made anew.
    int m_pagesMade = 0;
};

// Records the placements that reach the engine's own operations.
class RecordingOStream : public PDFOStreamBase
{
public:
    void beginPage(const RectTemplate<double>&, eRotation) override { }
    void setPageBox(ePageBoxType, const RectTemplate<double>&) override { }
    void addPageFreeform(const OStreamPageParamsEx& params) override { freeform.push_back(params); }
    void addLine(const OStreamLineParams&) override { }
    void addRect(const OStreamRectParams&) override { }
    std::int32_t addBitmap(const OStreamBitmapParams&) override { return 0; }
    void addPath(const OStreamPathParams&) override { }
    void endPage() override { }
    IPDFDocumentPtr finalizeAndReturnDocument() override { return nullptr; }

    std::vector<OStreamPageParamsEx> freeform;
};

// Records the box placements that tiling and mark placement ask for.
class PlacementRecorder : public RecordingOStream
{
public:
    // Does not call the base, so a placement caught here leaves `freeform` untouched.
    void addPage(const OStreamPageParams& params) override { placed.push_back(params); }

    std::vector<OStreamPageParams> placed;
};

} // namespace pdf::test
