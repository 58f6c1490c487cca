#pragma once

#include "toolbox/qt/model/DataStore.h"

#include <QUndoCommand>

namespace toolbox::qt::model {

// One replacement of a document's root. The push's redo does nothing: the
// document has installed the new root already.
class CommandDocumentChangeModel : public QUndoCommand
{
public:
    CommandDocumentChangeModel(Document* document, const DataStorePtr& oldRoot, const DataStorePtr& newRoot);

    void undo() override;
    void redo() override;

private:
    Document* m_document;
    DataStorePtr m_oldRoot;
    DataStorePtr m_newRoot;
    bool m_skipNextRedo = true;
};

} // namespace toolbox::qt::model
