/*
 * Answers the pipe's questions about one host page and changes its boxes and rotation, with values
 * passing through the converter in both directions. The raster weight takes the longest path: it
 * acquires the page content, walks the top-level elements one by one down through their children,
 * and adds a weight for the images it meets. Host errors on that path turn into warnings, while
 * the box and rotation calls leave errors to their caller.
 */
#include "plugin/VozaruzArorary/AcrobatPage.h"

#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/PDEObject.h"
#include "plugin/HostFrame.h"
#include "plugin/VozaruzArorary/PageConverter.h"
#include "plugin/sdk/PICalls.h"
#include "toolbox/error/event.h"

#include <algorithm>
#include <functional>

namespace acrobat {
namespace {

// Calls function with the element and, below it, every element of the forms,
// clips, containers and groups it holds, each before its children.
void enumerateElements(PDEElement element, std::function<void(PDEElement)> function)
{
    function(element);
    const auto walk = [&function](PDEContent content) {
        for (ASInt32 i = 0, count = PDEContentGetNumElems(content); i < count; ++i)
            enumerateElements(PDEContentGetElem(content, i), function);
    };
    switch (PDEObjectGetType(element)) {
    case kPDEForm: {
        // The host hands out a form's content with a reference that the caller must release, so it
        // is held in a wrapper during the walk; containers and groups lend theirs.
        const pde::content formContent(PDEFormGetContent(element), false);
        walk(formContent);
        break;
    }
    case kPDEClip:
        for (ASInt32 i = 0, count = PDEClipGetNumElems(element); i < count; ++i)
            enumerateElements(PDEClipGetElem(element, i), function);
        break;
    case kPDEContainer:
        walk(PDEContainerGetContent(element));
        break;
    case kPDEGroup:
        walk(PDEGroupGetContent(element));
        break;
    default:
        break;
    }
}

// The larger value is taken per axis, so samples and box can mix: 100 × 50 samples in a box 200
// wide and 20 high weigh 200 × 50 = 10000.
double imageWeight(PDEImage image)
{
    ASFixedRect box{};
    PDEElementGetBBox(image, &box);
    const double boxWidth = ASFixedToFloat(box.right) - ASFixedToFloat(box.left);
    const double boxHeight = ASFixedToFloat(box.top) - ASFixedToFloat(box.bottom);
    PDEImageAttrs attrs{};
    PDEImageGetAttrs(image, &attrs, sizeof attrs);
    return std::max<double>(attrs.width, boxWidth) * std::max<double>(attrs.height, boxHeight);
}

} // namespace

AcrobatPage::AcrobatPage(std::shared_ptr<pd::page> page)
    : m_page(std::move(page))
{
}

fvpipe::Rect AcrobatPage::getBox(fvpipe::eBoxType type) const
{
    return converter::transform(m_page->box(type));
}

void AcrobatPage::setBox(fvpipe::eBoxType type, const fvpipe::Rect& rect)
{
    m_page->setBox(type, converter::transform(rect));
}

// Throws std::runtime_error from the converter when the host's value is not 0, 90, 180 or 270.
fvpipe::eRotation AcrobatPage::getRotation() const
{
    return converter::transform(m_page->rotation());
}

void AcrobatPage::setRotation(fvpipe::eRotation rotation)
{
    m_page->setRotation(converter::transform(rotation));
}

// The content is acquired inside the frame too: reading a damaged page raises,
// and that must end as a warning, not as a raise out of the request.
double AcrobatPage::getRastersWeight() const
{
    const toolbox::error::caller where("double acrobat::AcrobatPage::getRastersWeight() const",
                                       std::this_thread::get_id());
    // Declared outside both frames, so what was added before a raise is still there to return.
    double sum = 0.0;
    bool stopped = false;
    const auto reportRaise = [&] {
        const std::string text = debug::GetCurrentExceptionMessageString();
        toolbox::error::report(text, text, where, toolbox::error::event::warning);
        stopped = true;
    };
    // Captures the sum by reference: enumerateElements copies its function at every level, and the
    // copies must add to the same total.
    const auto addImage = [&sum](PDEElement element) {
        if (PDEObjectGetType(element) == kPDEImage)
            sum += imageWeight(element);
    };
    // Two frames: the outer one covers acquiring the content, the inner one a single element's
    // walk. A raise in a walk ends in the inner frame, so the acquired content is still released
    // on the ordinary path, and the flag then ends the loop. If the third element raises at once
    // after two images of 10 and 20, the result is 30.
    runInHostFrame(
        [&] {
            const pd::pageContent acquired(m_page->pdPage(), gExtensionID);
            const ASInt32 count = PDEContentGetNumElems(acquired.content());
            for (ASInt32 i = 0; !stopped && i < count; ++i)
                runInHostFrame([&] { enumerateElements(PDEContentGetElem(acquired.content(), i), addImage); },
                               reportRaise);
        },
        reportRaise);
    return sum;
}

bool AcrobatPage::hasAnnotations() const
{
    const std::shared_ptr<cos::array> annotations = m_page->asCos()->objectForKey<cos::array>("Annots");
    return annotations && annotations->size() > 0;
}

} // namespace acrobat
