#pragma once

#include "toolbox/qt/model/DataStore.h"
#include "toolbox/qt/model/access_point.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace toolbox::qt::model {

// Watches one key path in a tree of stores: emits changed() when the value at
// its end or a link on the way changes, and traces the path again when a
// link is replaced. A path ending in "*" follows every change of that store.
class PathListener : public QObject
{
    Q_OBJECT

public:
    // Throws a non-fatal toolbox::error::exception for a segment that names no property.
    PathListener(const DataStoreConstPtr& store, const QString& keyPath);

    // Traces again when a link changed since the last tracing.
    void construct();
    void notify();
    void cleanup();
    // 0 when the whole path resolved, 1 otherwise.
    int status() const { return m_status; }

    std::function<void()> onChanged;

signals:
    void changed();

private slots:
    void itemPropertyChanged(toolbox::qt::model::DataStore* store, const QString& name);
    void itemModelChanged();

private:
    std::weak_ptr<const DataStore> m_store;
    QString m_keyPath;
    int m_status = 1;
    bool m_rebuild = true;
    access_point::list_t m_accessPoints;
    QList<QMetaObject::Connection> m_connections;
};

using PathListenerPtr = std::shared_ptr<PathListener>;

} // namespace toolbox::qt::model
