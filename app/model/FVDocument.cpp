/*
 * Builds the application document around a DocumentModel root and finds marks in it for other
 * code. Construction goes through setRoot, so a new document already publishes the marks-list
 * message. Lookups start at getDocumentModel, which narrows the generic root, and
 * marksByResourceType then groups the model's marks by kind.
 */
#include "app/model/FVDocument.h"

#include "app/model/DocumentModel.h"
#include "app/model/VersionHandler.h"
#include "app/model/marks/BullEyeParameters.h"
#include "app/model/marks/ColorBarParameters.h"
#include "app/model/marks/CustomMarkParameters.h"
#include "app/model/marks/StarTargetParameters.h"
#include "app/model/marks/marksOfType.h"
#include "basics/MessageDispatcher.h"

namespace app::model {

FVDocument::FVDocument(toolbox::qt::model::UndoStackPtr undoStack)
    : Document(std::make_shared<VersionHandler>(this), {}, std::move(undoStack))
{
    const toolbox::qt::model::DataStorePtr root(new DocumentModel(this));
    registerStore(root);
    // Inside a constructor this call reaches FVDocument's own override, not one of a further
    // subclass, so the message goes out before construction ends.
    setRoot(root);
}

FVDocument::FVDocument()
    : FVDocument(toolbox::qt::model::UndoStackPtr())
{
}

FVDocument::~FVDocument() = default;

void FVDocument::setRoot(const toolbox::qt::model::DataStorePtr& root)
{
    // Base first: subscribers that read the root on this message must find the new one.
    Document::setRoot(root);
    MessageDispatcher::instance().publish(QString::fromLatin1(MarksList::changedSubject), this, QVariant());
}

std::shared_ptr<DocumentModel> getDocumentModel(const toolbox::qt::model::Document* document)
{
    return std::dynamic_pointer_cast<DocumentModel>(document->root());
}

namespace {

// The resource kind of a mark, or -1 for a mark that uses no resource file.
int resourceTypeOf(const MarkParameters* mark)
{
    if (qobject_cast<const BullEyeParameters*>(mark))
        return 1;
    if (qobject_cast<const StarTargetParameters*>(mark))
        return 0;
    if (qobject_cast<const ColorBarParameters*>(mark))
        return 2;
    if (qobject_cast<const CustomMarkParameters*>(mark))
        return 3;
    return -1;
}

} // namespace

QMap<int, QList<std::shared_ptr<MarkParameters>>> marksByResourceType(const toolbox::qt::model::Document* document)
{
    QMap<int, QList<std::shared_ptr<MarkParameters>>> marks;
    const std::shared_ptr<DocumentModel> model = getDocumentModel(document);
    if (!model)
        return marks;
    for (const std::shared_ptr<MarkParameters>& mark : marksOfType<MarkParameters>(model->marksList().get())) {
        const int kind = resourceTypeOf(mark.get());
        // operator[] creates a missing list, so kinds below 0 must be kept out or the map would
        // gain a -1 entry.
        if (kind >= 0)
            marks[kind].append(mark);
    }
    return marks;
}

} // namespace app::model
