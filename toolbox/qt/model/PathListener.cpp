/*
 * Follows a key path by connecting to every point that access_point traces on it, then decides on
 * each signal whether to report, trace again or both. m_rebuild asks for a trace and m_status
 * tells whether the last one reached the end. construct() returns at once while m_rebuild is
 * false, so itemPropertyChanged() sets the flag first and then calls it. Old connections are
 * dropped before new ones are made, so a change is not reported through both.
 */
#include "toolbox/qt/model/PathListener.h"

#include "toolbox/error/exception.h"

namespace toolbox::qt::model {

PathListener::PathListener(const DataStoreConstPtr& store, const QString& keyPath)
    : m_store(store)
    , m_keyPath(keyPath)
{
    construct();
}

void PathListener::construct()
{
    if (!m_rebuild)
        return;
    cleanup();
    m_accessPoints.clear();
    const DataStoreConstPtr store = m_store.lock();
    if (!store) {
        m_rebuild = false;
        return;
    }

    const int oldStatus = m_status;
    access_point::list_t points;
    // Tracing only reads: the store is not changed through this pointer.
    const bool whole = access_point::traceWholeOrPartialPath(const_cast<DataStore*>(store.get()), m_keyPath, points);
    for (const access_point::pair_t& point : points) {
        const QMetaObject::Connection connection =
            point.second == QLatin1String("*") ? connect(point.first, &DataStore::modelChanged, this,
                                                         &PathListener::itemModelChanged, Qt::DirectConnection)
                                               : connect(point.first, &DataStore::dataPropertyChanged, this,
                                                         &PathListener::itemPropertyChanged, Qt::DirectConnection);
        if (!connection) {
            cleanup();
            throw error::exception("No valid onnection established while tracing key-path, check request '*' syntax",
                                   false);
        }
        m_connections.append(connection);
    }
    m_accessPoints = points;
    m_status = whole ? 0 : 1;
    m_rebuild = false;
    // Reports only the step from unresolved to resolved. Tracing a path again that was whole
    // before stays quiet here, since itemPropertyChanged() has already notified for that change.
    if (whole && oldStatus != 0)
        notify();
}

void PathListener::notify()
{
    emit changed();
    if (onChanged)
        onChanged();
}

void PathListener::cleanup()
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

void PathListener::itemPropertyChanged(DataStore* store, const QString& name)
{
    const int index = m_accessPoints.indexOf({store, name});
    if (index < 0)
        return;
    // For a path "a.b" the points are the first store with "a" and the store held there with "b".
    // A change of b keeps the links, while after a change of a, b must be watched on another
    // store.
    if (m_status == 0) {
        // Only a change of the value's own store leaves the traced links as they were.
        m_rebuild = store != m_accessPoints.last().first;
        notify();
    } else {
        m_rebuild = true;
    }
    construct();
}

void PathListener::itemModelChanged()
{
    if (m_status == 0)
        notify();
}

} // namespace toolbox::qt::model
