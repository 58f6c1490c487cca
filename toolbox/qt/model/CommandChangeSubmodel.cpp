/*
 * Undo and redo put back the very store objects that were recorded, not copies, writing them as
 * DataStorePtr variants, the form in which a Submodel property holds its child.
 */
#include "toolbox/qt/model/CommandChangeSubmodel.h"

namespace toolbox::qt::model {

CommandChangeSubmodel::CommandChangeSubmodel(DataStore* store, const QString& keyPath, const DataStorePtr& oldStore,
                                             const DataStorePtr& newStore)
    : CommandModel(store, keyPath)
    , m_oldStore(oldStore)
    , m_newStore(newStore)
{
}

void CommandChangeSubmodel::apply()
{
    writeAtKeyPath(QVariant::fromValue(m_newStore));
}

void CommandChangeSubmodel::cancel()
{
    writeAtKeyPath(QVariant::fromValue(m_oldStore));
}

} // namespace toolbox::qt::model
