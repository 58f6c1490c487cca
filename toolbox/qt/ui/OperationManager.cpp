/*
 * Creates long operations and tracks them in a registry guarded by a mutex. An operation joins the
 * list in prepareOperation() and leaves it through a callback on its finished or destroying
 * signal. operations() copies the list into records under the same lock.
 */
#include "toolbox/qt/ui/OperationManager.h"

#include <QQmlEngine>

namespace toolbox::qt::ui {

OperationManager::OperationManager(QObject* parent)
    : QObject(parent)
{
}

OperationManager::~OperationManager()
{
    QList<LongOperation*> pending;
    {
        std::lock_guard<std::mutex> lock(m_registry->mutex);
        pending = m_registry->operations;
    }
    // Not under the mutex: an ending task takes itself off the list under it.
    for (LongOperation* operation : pending) {
        if (!operation->isFinished())
            operation->cancel(true);
    }
}

LongOperation* OperationManager::prepareOperation(LongOperation::task_t task, const QString& title, bool continuous)
{
    std::lock_guard<std::mutex> lock(m_registry->mutex);
    auto* operation = new LongOperation(std::move(task), title, continuous);
    m_registry->operations.append(operation);
    // Both signals may run this for one operation; the second removeAll() finds nothing and does
    // no harm.
    const auto forget = [registry = m_registry, operation] {
        std::lock_guard<std::mutex> lock(registry->mutex);
        registry->operations.removeAll(operation);
    };
    // A direct connection runs forget in the emitting thread before the emission returns, so the
    // entry does not linger until an event loop gets to it.
    connect(operation, &LongOperation::finished, operation, forget, Qt::DirectConnection);
    connect(operation, &LongOperation::destroying, operation, forget, Qt::DirectConnection);
    QQmlEngine::setObjectOwnership(operation, QQmlEngine::JavaScriptOwnership);
    return operation;
}

QList<OperationRecord> OperationManager::operations() const
{
    std::lock_guard<std::mutex> lock(m_registry->mutex);
    QList<OperationRecord> records;
    for (LongOperation* operation : m_registry->operations)
        records.append({operation->isRunning(), operation->title(), operation});
    return records;
}

} // namespace toolbox::qt::ui
