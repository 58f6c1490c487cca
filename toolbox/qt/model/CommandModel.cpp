/*
 * Maps undo() to cancel() and redo() to apply(), except for the redo that comes with the push.
 */
#include "toolbox/qt/model/CommandModel.h"

#include "toolbox/qt/model/DataStore.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/access_point.h"

namespace toolbox::qt::model {

CommandModel::CommandModel(DataStore* store, const QString& keyPath)
    : m_store(store)
    , m_keyPath(keyPath)
{
}

void CommandModel::undo()
{
    cancel();
}

void CommandModel::redo()
{
    if (m_firstRedoPending) {
        m_firstRedoPending = false;
        return;
    }
    apply();
}

void CommandModel::writeAtKeyPath(const QVariant& value) const
{
    // Must outlive setValue(), or the write would push a new command during an undo or redo.
    const silencerPtr quiet = m_store->document()->silencer();
    access_point::keyPathValue(m_store, m_keyPath).setValue(value);
}

} // namespace toolbox::qt::model
