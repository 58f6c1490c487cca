#pragma once

#include <QString>
#include <QUndoCommand>
#include <QVariant>

namespace toolbox::qt::model {

class DataStore;

// A recorded change of a store tree. The change is already in the model when
// the command is pushed, so the push's redo does nothing; later undos and
// redos re-resolve the key path from the topmost store, so the command stays
// valid when intermediate stores were replaced in the meantime.
class CommandModel : public QUndoCommand
{
public:
    CommandModel(DataStore* store, const QString& keyPath);

    void undo() override;
    void redo() override;

    bool canMerge() const { return m_canMerge; }
    void setCanMerge(bool canMerge) { m_canMerge = canMerge; }

    DataStore* store() const { return m_store; }
    const QString& keyPath() const { return m_keyPath; }

protected:
    virtual void apply() = 0;
    virtual void cancel() = 0;

    // Writes through the store the key path leads to now, without recording.
    void writeAtKeyPath(const QVariant& value) const;

private:
    DataStore* m_store;
    QString m_keyPath;
    bool m_canMerge = false;
    bool m_firstRedoPending = true;
};

} // namespace toolbox::qt::model
