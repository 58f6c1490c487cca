/*
 * Ties one host reference to the lifetime of each wrapper, and converts page content from and to
 * Cos objects.
 */
#include "plugin/AcrobatAPI/PDEObject.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat::pde {

object::object(PDEObject handle, bool acquire)
    : m_handle(handle)
{
    if (acquire)
        PDEAcquire(m_handle);
}

object::~object()
{
    releaseInDestructor([this] { PDERelease(m_handle); });
}

std::shared_ptr<content> content::create(const std::shared_ptr<cos::object>& contents, const cos::dictionary& resources)
{
    // The host call takes the address of an object, so absent contents are passed as the Cos null
    // object.
    const CosObj operators = contents ? contents->cosObject() : CosNewNull();
    const CosObj dictionary = resources.cosObject();
    // The content was just created, so its reference is adopted; acquiring here would leave one
    // reference that the destructor does not give back.
    return std::make_shared<content>(PDEContentCreateFromCosObj(&operators, &dictionary), false);
}

std::pair<std::shared_ptr<cos::stream>, std::shared_ptr<cos::dictionary>>
content::convertToCos(const cos::document& document, const ASFixedRect& bbox) const
{
    PDEContentAttrs attrs{};
    attrs.formType = 1;
    attrs.bbox = bbox;
    CosObj stream{0};
    CosObj resources{0};
    PDEContentToCosObj(pdeObject(), kPDEContentToForm, &attrs, sizeof attrs, document.cosDoc(), nullptr, &stream,
                       &resources);
    return {std::make_shared<cos::stream>(stream, true), std::make_shared<cos::dictionary>(resources, true)};
}

} // namespace acrobat::pde
