/*
 * Turns a page into a form in the output document and returns the form's object number. The page's
 * resources and contents are cloned first, a content object is built from the clones and converted
 * to a form, and the resources from that conversion are attached to it. The cloned contents are
 * intermediate and are destroyed at the end.
 */
#include "plugin/XObjectFormMaker/XObjectFormMaker.h"

#include "plugin/AcrobatAPI/PDEObject.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat {

XObjectFormMakerBase::XObjectFormMakerBase(CosDoc output)
    : m_output(std::make_shared<cos::document>(output))
{
}

// Resources are recorded in the caller's map and contents in a separate one, so the content copies
// can be destroyed without the resources. A page without resources gets a new direct dictionary,
// so the second pointer can be dereferenced; a page without contents yields null as the first.
std::pair<std::shared_ptr<cos::object>, std::shared_ptr<cos::dictionary>>
XObjectFormMakerBase::clonePageCosObjects(const std::shared_ptr<cos::document>& target, const AcrobatPagePtr& page,
                                          cos::document::CloneMap& clonedIds, cos::document::CloneMap& contentIds)
{
    const std::shared_ptr<pd::page> source = page->pageObject();
    const std::shared_ptr<cos::dictionary> resources = source->resources();
    std::shared_ptr<cos::dictionary> copiedResources = resources
                                                           ? target->clone<cos::dictionary>(resources, clonedIds)
                                                           : cos::dictionary::create(target->cosDoc(), cos::direct);
    const std::shared_ptr<cos::object> contents = source->contents();
    if (!contents)
        return {nullptr, copiedResources};
    return {target->clone<cos::object>(contents, contentIds), copiedResources};
}

std::uint32_t XObjectFormMakerProduction::makeXFormFromPage(const AcrobatPagePtr& page,
                                                            cos::document::CloneMap& clonedIds)
{
    cos::document::CloneMap contentIds;
    // Kept outside the block, whose end drops the wrappers around the content, the form and the
    // copies before destroyCopies removes the copied objects.
    std::uint32_t number = 0;
    {
        const auto [contents, resources] = clonePageCosObjects(output(), page, clonedIds, contentIds);
        const auto content = pde::content::create(contents, *resources);
        const ASFixedRect mediaBox = page->pageObject()->box(fvpipe::MediaBox);
        const auto [form, formResources] = content->convertToCos(*output(), mediaBox);
        // Put straight through the host: the wrapper's put reads every key of
        // the form first, for a cache nothing here asks.
        CosDictPutKeyString(form->dictionary()->cosObject(), cos::constants::resources, formResources->cosObject());
        number = form->cosId();
    }
    output()->destroyCopies(contentIds);
    return number;
}

} // namespace acrobat
