#pragma once

#include "PDF/Acrobat/RemoteObject.h"
#include "PDF/Objects/PDFOStreamBase.h"

namespace acrobat {

// Builds a new document inside the host editor: every drawing call is one
// request, with the geometry as the caller computed it. Calls without anything
// to draw (no colour, no page, no bitmap) send nothing.
class OStream : public pdf::PDFOStreamBase, public RemoteObject<fvpipe::RequestOStreamFree>
{
public:
    OStream(TransportPtr transport, const std::string& title);

    // Both throw std::runtime_error, before sending, for a rotation or box type
    // the pipe has no constant for.
    void beginPage(const pdf::RectTemplate<double>& mediaBox, pdf::eRotation rotation) override;
    void setPageBox(pdf::ePageBoxType type, const pdf::RectTemplate<double>& box) override;
    // Only pages of this engine's documents.
    void addPageFreeform(const pdf::OStreamPageParamsEx& params) override;
    void addLine(const pdf::OStreamLineParams& params) override;
    void addRect(const pdf::OStreamRectParams& params) override;
    // The plug-in's number for the image, 0 when it was not added.
    std::int32_t addBitmap(const pdf::OStreamBitmapParams& params) override;
    void addPath(const pdf::OStreamPathParams& params) override;
    void endPage() override;
    // The finished document, a new remote document of its own.
    pdf::IPDFDocumentPtr finalizeAndReturnDocument() override;

private:
    // Sends a drawing request for this stream, answered with OK.
    template <typename Request>
    void send(Request& request);
};

} // namespace acrobat
