#pragma once

#include "toolbox/qt/model/CommandModel.h"

namespace toolbox::qt::model {

// The change of a plain value; consecutive changes of one key path merge when
// both commands allow it.
class CommandChangeAttribute : public CommandModel
{
public:
    CommandChangeAttribute(DataStore* store, const QString& keyPath, const QVariant& oldValue,
                           const QVariant& newValue);

    int id() const override { return 0; }
    bool mergeWith(const QUndoCommand* other) override;

protected:
    void apply() override;
    void cancel() override;

private:
    QVariant m_oldValue;
    QVariant m_newValue;
};

} // namespace toolbox::qt::model
