/*
 * Holds the one hooks object and reaches the working document and its model through it.
 */
#include "PDF/Objects/ServiceHooks.h"

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"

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

std::shared_ptr<app::model::DocumentModel> ServiceHooks::currentModel() const
{
    // Asked for anew on each call, and held here while its model is looked up.
    const std::shared_ptr<app::model::FVDocument> document = currentDocument();
    return document ? app::model::getDocumentModel(document.get()) : nullptr;
}

} // namespace pdf
