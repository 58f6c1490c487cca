#pragma once

#include "toolbox/qt/model/PathListener.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

namespace toolbox::qt::model {

// One changed() for several key paths of a tree of stores. Deferred, every
// change within one event-loop turn gives one changed() on the next turn.
class MultiListener : public QObject
{
    Q_OBJECT

public:
    MultiListener(const DataStoreConstPtr& store, const QStringList& keyPaths, bool deferred);

    void notify();
    void emitSignals();

    std::function<void()> onChanged;

signals:
    void changed();

private:
    bool m_deferred;
    QList<PathListenerPtr> m_listeners;
    bool m_pending = false;
};

} // namespace toolbox::qt::model
