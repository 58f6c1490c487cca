/*
 * Records a value change as an old and a new value and writes one or the other back through the
 * key path.
 */
#include "toolbox/qt/model/CommandChangeAttribute.h"

namespace toolbox::qt::model {

CommandChangeAttribute::CommandChangeAttribute(DataStore* store, const QString& keyPath, const QVariant& oldValue,
                                               const QVariant& newValue)
    : CommandModel(store, keyPath)
    , m_oldValue(oldValue)
    , m_newValue(newValue)
{
}

bool CommandChangeAttribute::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const CommandChangeAttribute*>(other);
    if (!next || !canMerge() || !next->canMerge() || keyPath() != next->keyPath())
        return false;
    // The old value stays: 1 to 2 merged with 2 to 3 becomes 1 to 3.
    m_newValue = next->m_newValue;
    return true;
}

void CommandChangeAttribute::apply()
{
    writeAtKeyPath(m_newValue);
}

void CommandChangeAttribute::cancel()
{
    writeAtKeyPath(m_oldValue);
}

} // namespace toolbox::qt::model
