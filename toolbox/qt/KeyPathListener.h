#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace toolbox::qt {

// Follows a dotted chain of Qt properties from a root object: every property
// but the last holds a QObject*, the last is the watched value. Emits
// changed() when a property on the chain announces a change, and traces the
// chain again when an object on the way is replaced.
class KeyPathListener : public QObject
{
    Q_OBJECT

public:
    // Throws a non-fatal toolbox::error::exception when a notify signal cannot
    // be connected or a property on the way holds no object pointer.
    KeyPathListener(QPointer<QObject> root, const QString& keyPath);

    void construct();
    // True when every property was found and every value on the way was an object.
    bool traceAndConnectPath();
    void notify();
    void cleanup();
    // 0 when the whole chain resolved, 1 otherwise.
    int status() const { return m_status; }

    std::function<void()> onChanged;

signals:
    void changed();

private slots:
    void shotsFired();

private:
    QPointer<QObject> m_root;
    QPointer<QObject> m_lastObject;
    QString m_keyPath;
    int m_status = 1;
    bool m_rebuild = true;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace toolbox::qt
