#pragma once

#include "pipe/messages.pb.h"
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/VozaruzArorary/AcrobatManageable.h"
#include "plugin/VozaruzArorary/AcrobatPage.h"
#include "plugin/XObjectFormMaker/XObjectFormMaker.h"
#include "plugin/sdk/PDETypes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace acrobat {

class AcrobatDocument;

// Builds the imposed output inside the host: a new document of one page per
// sheet side, the application's source pages placed on them as Form XObjects
// with a matrix and a clip polygon, marks drawn as paths and images, and the
// sources' optional-content groups registered when it is finalised. Each
// request appends one element on top of what the page holds.
class AcrobatOStream : public AcrobatManageable
{
public:
    // What the stream keeps of one source document.
    struct sInputDocument
    {
        // Source object numbers to their copies in the output, and each placed
        // source page's number to its Form XObject: nothing is copied twice.
        cos::document::CloneMap clonedIds;
        // The groups the source's default configuration lists as on (true) or
        // off (false), by object number.
        std::map<std::uint32_t, bool> ocgStates;
    };

    // Makes the output document, registered under a handle of its own.
    AcrobatOStream(const AcrobatHandle& handle, const std::string& title);
    // An output never finalised goes with its stream.
    ~AcrobatOStream() override;

    // Appends a page after the last one and makes it current; a rotation
    // outside the four fails once the page is made.
    void beginPage(const fvpipe::Rect& mediaBox, fvpipe::eRotation rotation);
    void setBox(fvpipe::eBoxType type, const fvpipe::Rect& rect);
    // Places the source page by its matrix, clipped to the polygon; a host
    // failure is reported to the user and the page keeps what it had.
    void addPage(const fvpipe::PageParams& params);

    // The drawing requests; a host failure is reported to the user and the
    // request goes on.
    void addLine(const fvpipe::LineParams& params);
    void addRectangle(const fvpipe::RectangleParams& params);
    // Filled by the rule, never stroked. The program's exception "Control
    // points should have been processed by CurveTo command." for a curve
    // element without the two that must follow a CurveTo; nothing is added.
    void addPath(const fvpipe::PathParams& params);
    // The bytes of the stored JPEG stream; 0 after a host failure.
    // std::runtime_error "Bitmap data does not match its size." unless the
    // data are width × height pixels of 3 bytes, neither 0.
    std::size_t addBitmap(const fvpipe::BitmapParams& params);

    void endPage();
    // Registers the copied optional-content groups and hands the output over;
    // it stays registered.
    std::shared_ptr<AcrobatDocument> finalize();

private:
    // The current page, after checking the stream is not finalised and has one.
    const AcrobatPage& openPage(const char* operation) const;
    void requireNotFinalized() const;

    sInputDocument& fetchDocumentInput(const AcrobatHandle& source);
    // The object number of the page's Form XObject, made on first use.
    std::uint32_t fetchXFormObjectForPage(const fvpipe::PageParams& params);
    // Appends a finished path to the current page; the caller keeps it.
    void addAcrobatPath(PDEPath path);
    void copyOCGpropertiesFromSources();

    std::shared_ptr<AcrobatDocument> m_document;
    AcrobatPagePtr m_currentPage;
    std::shared_ptr<IXObjectFormMaker> m_formMaker;
    std::map<AcrobatHandle, sInputDocument> m_inputs;
    bool m_finalized = false;
};

} // namespace acrobat
