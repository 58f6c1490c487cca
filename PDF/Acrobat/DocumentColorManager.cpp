/*
 * Answers colour questions about one document by sending its handle to the plug-in and converting
 * colours between the engine's form and the pipe's. Nothing is cached, so each call is a round
 * trip.
 */
#include "PDF/Acrobat/DocumentColorManager.h"

#include "PDF/Acrobat/Document.h"
#include "PDF/Acrobat/PipeValues.h"

namespace acrobat {

// The pointer is only stored here, not followed: Document passes itself while it is still being
// constructed and may not have a handle yet.
DocumentColorManager::DocumentColorManager(TransportPtr transport, const Document* document)
    : Transportable(std::move(transport))
    , m_document(document)
{
}

std::vector<pdf::ColorSpacePtr> DocumentColorManager::separationColors() const
{
    fvpipe::RequestDCMGetSeparationColors request;
    request.set_handle(m_document->handle());
    const auto reply = transport()->call<fvpipe::ResponseDCMSeparationColors>(request);
    std::vector<pdf::ColorSpacePtr> spaces;
    // A reply without colours gives an empty vector, not an error.
    for (const fvpipe::Variant& space : reply->colors())
        spaces.push_back(fromPipeColorSpace(space));
    return spaces;
}

pdf::ColorPtr DocumentColorManager::colorDoubleConvert(const pdf::ColorPtr& color) const
{
    fvpipe::RequestDCMColorDoubleConvert request;
    request.set_handle(m_document->handle());
    *request.mutable_color() = toPipeColor(color);
    return fromPipeColor(*transport()->call<fvpipe::Color>(request));
}

} // namespace acrobat
