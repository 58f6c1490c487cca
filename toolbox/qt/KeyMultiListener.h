#pragma once

#include "toolbox/qt/KeyPathListener.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace toolbox::qt {

// One changed() for every notification of any of several property chains
// from one root.
class KeyMultiListener : public QObject
{
    Q_OBJECT

public:
    KeyMultiListener(QPointer<QObject> root, const QStringList& keyPaths);

    void notify();

    std::function<void()> onChanged;

signals:
    void changed();

private:
    QList<std::shared_ptr<KeyPathListener>> m_listeners;
};

} // namespace toolbox::qt
