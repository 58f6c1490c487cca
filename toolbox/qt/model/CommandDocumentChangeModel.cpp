/*
 * Keeps both roots alive through shared pointers, so that undo and redo can swap them with
 * setRoot() under a silencer.
 */
#include "toolbox/qt/model/CommandDocumentChangeModel.h"

#include "toolbox/qt/model/Document.h"

namespace toolbox::qt::model {

CommandDocumentChangeModel::CommandDocumentChangeModel(Document* document, const DataStorePtr& oldRoot,
                                                       const DataStorePtr& newRoot)
    : QUndoCommand(QString())
    , m_document(document)
    , m_oldRoot(oldRoot)
    , m_newRoot(newRoot)
{
}

void CommandDocumentChangeModel::undo()
{
    const silencerPtr quiet = m_document->silencer();
    m_document->setRoot(m_oldRoot);
}

void CommandDocumentChangeModel::redo()
{
    // QUndoStack::push() calls redo() at once; the flag swallows that call and lets the later ones
    // through.
    if (m_skipNextRedo) {
        m_skipNextRedo = false;
        return;
    }
    const silencerPtr quiet = m_document->silencer();
    m_document->setRoot(m_newRoot);
}

} // namespace toolbox::qt::model
