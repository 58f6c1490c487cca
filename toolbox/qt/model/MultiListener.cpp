/*
 * Funnels the change callbacks of one PathListener per key path into a single notification, sent
 * at once or, when deferred, by a zero-length timer that absorbs further calls.
 */
#include "toolbox/qt/model/MultiListener.h"

#include <QTimer>

namespace toolbox::qt::model {

MultiListener::MultiListener(const DataStoreConstPtr& store, const QStringList& keyPaths, bool deferred)
    : m_deferred(deferred)
{
    for (const QString& keyPath : keyPaths) {
        auto listener = std::make_shared<PathListener>(store, keyPath);
        listener->onChanged = [this] { notify(); };
        m_listeners.append(listener);
    }
}

void MultiListener::notify()
{
    if (!m_deferred) {
        emitSignals();
        return;
    }
    if (m_pending)
        return;
    m_pending = true;
    // Bound to this object: a listener destroyed before the next turn is not called.
    QTimer::singleShot(0, this, [this] {
        // Cleared before emitting, so a change made by a receiver schedules another notification
        // instead of being lost.
        m_pending = false;
        emitSignals();
    });
}

void MultiListener::emitSignals()
{
    emit changed();
    if (onChanged)
        onChanged();
}

} // namespace toolbox::qt::model
