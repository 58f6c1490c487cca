#include "PDF/Objects/ServiceHooks.h"

namespace pdf {

ServiceHooks& ServiceHooks::instance()
{
    static ServiceHooks hooks;
    return hooks;
}

std::shared_ptr<app::model::FVDocument> ServiceHooks::currentDocument() const
{
    return workingDocument ? workingDocument() : nullptr;
}

} // namespace pdf
