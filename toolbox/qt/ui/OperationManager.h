#pragma once

#include "toolbox/qt/ui/LongOperation.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <mutex>

namespace toolbox::qt::ui {

// One unfinished operation as the manager lists it.
struct OperationRecord
{
    bool running = false;
    QString title;
    QPointer<LongOperation> operation;
};

// Creates long operations and keeps those that have neither finished nor been
// destroyed, so that the window can refuse to close while one is busy. The
// operations belong to the QML engine, not to the manager.
class OperationManager : public QObject
{
    Q_OBJECT

public:
    explicit OperationManager(QObject* parent = nullptr);
    // Cancels every unfinished operation and waits for its task to end.
    ~OperationManager() override;

    // A new operation, not started yet.
    LongOperation* prepareOperation(LongOperation::task_t task, const QString& title, bool continuous);
    QList<OperationRecord> operations() const;

private:
    // Shared with the operations' callbacks, so that an operation ending or
    // going after the manager touches no freed memory.
    struct Registry
    {
        std::mutex mutex;
        QList<LongOperation*> operations;
    };

    std::shared_ptr<Registry> m_registry = std::make_shared<Registry>();
};

} // namespace toolbox::qt::ui
