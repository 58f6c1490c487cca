/*
 * Fetches page properties from the plug-in on first demand and keeps them for the life of the
 * object. The getters pass their storage slot and a function that makes the request to cached,
 * which decides whether the request is needed. Stored values are not refreshed.
 */
#include "PDF/Acrobat/Page.h"

#include "PDF/Acrobat/Document.h"
#include "PDF/Acrobat/PipeGeometry.h"

namespace acrobat {

Page::Page(TransportPtr transport, Document* document, std::uint64_t index)
    : PDFPageBase(document, index)
    , Transportable(std::move(transport))
{
}

// The lock is held during the request, so a second thread waits and then reads the stored value
// instead of asking again. All values share the one mutex, which is not recursive: the passed
// function must not call another cached getter of the same page, or it would deadlock.
template <typename Value, typename Ask>
Value Page::cached(std::optional<Value>& value, Ask ask) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!value)
        value = ask();
    return *value;
}

// Fetches nothing; values are still requested one by one when first needed.
void Page::preload() const
{
}

pdf::RectTemplate<double> Page::getBox(pdf::ePageBoxType type) const
{
    // Converted before the cache is touched, because the result is also the index into m_boxes: an
    // unsupported type throws here first. The array has five entries, so a box constant of 5 or
    // more would need a larger one.
    const fvpipe::eBoxType boxType = toPipeBoxType(type);
    return cached(m_boxes[std::size_t(boxType)], [&] {
        fvpipe::RequestPageGetBox request;
        *request.mutable_page() = toPipePage(*this);
        request.set_boxtype(boxType);
        return fromPipeRect(transport()->call<fvpipe::ResponsePageGetBox>(request)->box());
    });
}

pdf::eRotation Page::getRotation() const
{
    return cached(m_rotation, [&] {
        fvpipe::RequestPageGetRotation request;
        *request.mutable_page() = toPipePage(*this);
        return fromPipeRotation(transport()->call<fvpipe::ResponsePageGetRotation>(request)->rotation());
    });
}

double Page::getRastersWeight() const
{
    return cached(m_rastersWeight, [&] {
        fvpipe::RequestPageGetRastersWeight request;
        *request.mutable_page() = toPipePage(*this);
        return transport()->call<fvpipe::ResponsePageGetRastersWeight>(request)->weight();
    });
}

bool Page::hasAnnotations() const
{
    return cached(m_hasAnnotations, [&] {
        fvpipe::RequestPageHasAnnotations request;
        *request.mutable_page() = toPipePage(*this);
        // Any non-zero reply counts as having annotations.
        return transport()->call<fvpipe::UnsignedInt32>(request)->value() != 0;
    });
}

} // namespace acrobat
