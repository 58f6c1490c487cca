#pragma once

#include "toolbox/qt/model/CommandModel.h"
#include "toolbox/qt/model/DataStore.h"

namespace toolbox::qt::model {

// The replacement of the child store of a submodel property; keeps both
// children alive for undo and redo. Never merges.
class CommandChangeSubmodel : public CommandModel
{
public:
    CommandChangeSubmodel(DataStore* store, const QString& keyPath, const DataStorePtr& oldStore,
                          const DataStorePtr& newStore);

protected:
    void apply() override;
    void cancel() override;

private:
    DataStorePtr m_oldStore;
    DataStorePtr m_newStore;
};

} // namespace toolbox::qt::model
