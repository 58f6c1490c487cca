#include "app/model/FVDocument.h"

#include "app/model/DocumentModel.h"
#include "app/model/VersionHandler.h"
#include "application/Basics/MessageDispatcher.h"

namespace app::model {

FVDocument::FVDocument(toolbox::qt::model::UndoStackPtr undoStack)
    : Document(std::make_shared<VersionHandler>(this), {}, std::move(undoStack))
{
    const toolbox::qt::model::DataStorePtr root(new DocumentModel(this));
    registerStore(root);
    setRoot(root);
}

FVDocument::FVDocument()
    : FVDocument(toolbox::qt::model::UndoStackPtr())
{
}

FVDocument::~FVDocument() = default;

void FVDocument::setRoot(const toolbox::qt::model::DataStorePtr& root)
{
    Document::setRoot(root);
    MessageDispatcher::instance().publish(QStringLiteral("app::model::MarksList::MarksListChanged"), this,
                                          QVariant());
}

std::shared_ptr<DocumentModel> getDocumentModel(const toolbox::qt::model::Document* document)
{
    return std::dynamic_pointer_cast<DocumentModel>(document->root());
}

} // namespace app::model
