#pragma once

#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/sdk/PDETypes.h"

#include <memory>
#include <utility>

namespace acrobat::pde {

// One page-content object of the host, holding one host reference to it.
class object
{
public:
    // acquire: take a further reference; without it the wrapper adopts the
    // reference of an object just made or handed over.
    object(PDEObject handle, bool acquire);
    virtual ~object();

    object(const object&) = delete;
    object& operator=(const object&) = delete;

    PDEObject pdeObject() const { return m_handle; }
    operator PDEObject() const { return m_handle; }

private:
    PDEObject m_handle;
};

class content : public object
{
public:
    using object::object;

    // The host reads contents (a stream or an array of streams; none for an
    // empty content) with the resources.
    static std::shared_ptr<content> create(const std::shared_ptr<cos::object>& contents,
                                           const cos::dictionary& resources);

    // Writes the content into the document as a new Form XObject of form
    // type 1 bounded by bbox: (its stream, its resources), the resources not
    // yet put into the stream.
    std::pair<std::shared_ptr<cos::stream>, std::shared_ptr<cos::dictionary>>
    convertToCos(const cos::document& document, const ASFixedRect& bbox) const;
};

} // namespace acrobat::pde
