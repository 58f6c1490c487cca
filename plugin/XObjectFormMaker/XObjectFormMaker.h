#pragma once

#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/VozaruzArorary/AcrobatPage.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace acrobat {

// Turns source pages into Form XObjects of one output document.
class IXObjectFormMaker
{
public:
    virtual ~IXObjectFormMaker() = default;

    // The object number of a new Form XObject in the output that draws the
    // page's media box in the page's own, unrotated coordinates. clonedIds
    // maps the source's object numbers to their copies in the output; it is
    // read and extended, so what pages share is copied once.
    virtual std::uint32_t makeXFormFromPage(const AcrobatPagePtr& page, cos::document::CloneMap& clonedIds) = 0;
};

class XObjectFormMakerBase : public IXObjectFormMaker
{
public:
    explicit XObjectFormMakerBase(CosDoc output);

    // Copies of the page's contents (empty when it has none) and resources (a
    // new, empty, direct dictionary when it has none) in target. The contents
    // are copied through a map of their own, contentIds, so that what only
    // they reach can be destroyed again once read.
    static std::pair<std::shared_ptr<cos::object>, std::shared_ptr<cos::dictionary>>
    clonePageCosObjects(const std::shared_ptr<cos::document>& target, const AcrobatPagePtr& page,
                        cos::document::CloneMap& clonedIds, cos::document::CloneMap& contentIds);

protected:
    const std::shared_ptr<cos::document>& output() const { return m_output; }

private:
    std::shared_ptr<cos::document> m_output;
};

// The host parses the copied content and writes it out as the form; the
// copied content is destroyed then, as nothing refers to it.
class XObjectFormMakerProduction : public XObjectFormMakerBase
{
public:
    using XObjectFormMakerBase::XObjectFormMakerBase;

    std::uint32_t makeXFormFromPage(const AcrobatPagePtr& page, cos::document::CloneMap& clonedIds) override;
};

} // namespace acrobat
