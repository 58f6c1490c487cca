/*
 * Walks a dotted property path from a root object, connects the notify signals it passes to
 * shotsFired() and remembers the object that owns the last property. construct() drops and remakes
 * the connections, and does so only while m_rebuild is set. shotsFired() sets that flag when the
 * chain was broken or the sender is not the last object, so a change of the watched value itself
 * costs no new trace.
 */
#include "toolbox/qt/KeyPathListener.h"

#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"

#include <QMetaProperty>
#include <QStringList>

namespace toolbox::qt {

namespace {

[[noreturn]] void throwChainError(const char* pattern, const QObject* object, const QString& name)
{
    const QString text = QString::fromLatin1(pattern).arg(QString::fromLatin1(object->metaObject()->className()), name);
    throw error::exception(text.toUtf8().constData(), false);
}

void logOwnProperties(const QMetaObject* meta)
{
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        logger::debug() << meta->property(i).name();
}

} // namespace

KeyPathListener::KeyPathListener(QPointer<QObject> root, const QString& keyPath)
    : m_root(root)
    , m_keyPath(keyPath)
{
    construct();
}

void KeyPathListener::construct()
{
    if (!m_rebuild)
        return;
    cleanup();
    const int oldStatus = m_status;
    if (m_root)
        m_status = traceAndConnectPath() ? 0 : 1;
    m_rebuild = false;
    // Announces only the step from broken to resolved; for a chain that was whole before,
    // shotsFired() has notified already.
    if (m_root && m_status == 0 && oldStatus != 0)
        notify();
}

bool KeyPathListener::traceAndConnectPath()
{
    static const int slotIndex = staticMetaObject.indexOfSlot("shotsFired()");
    const QMetaMethod slot = staticMetaObject.method(slotIndex);
    const QStringList names = m_keyPath.split(QLatin1Char('.'));
    QObject* current = m_root;
    for (int i = 0; i < names.size(); ++i) {
        // With the path a.b and a null pointer in a, the second round stops here. The connection
        // made for a stays in m_connections, so setting a later starts a new trace.
        if (!current)
            return false;
        const QString& name = names[i];
        const QMetaObject* meta = current->metaObject();
        const int index = meta->indexOfProperty(name.toLocal8Bit().constData());
        if (index < 0) {
            logOwnProperties(meta);
            return false;
        }
        const QMetaProperty property = meta->property(index);
        // A property without a notify signal is followed, but its changes go unnoticed.
        if (property.hasNotifySignal()) {
            const QMetaObject::Connection connection =
                connect(current, property.notifySignal(), this, slot, Qt::DirectConnection);
            if (!connection)
                throwChainError("Failed to connect signals inside toolbox::qt::PathListener, issue on {%1, %2}",
                                current, name);
            m_connections.append(connection);
        }
        // The last property is connected but not read, so its value may be of any type.
        if (i == names.size() - 1)
            break;
        const QVariant value = property.read(current);
        if (!value.canConvert<QObject*>())
            throwChainError("To use toolbox::qt::PathListener every property except the last one must be QObject*, "
                            "issue = {%1, %2}",
                            current, name);
        current = value.value<QObject*>();
    }
    m_lastObject = current;
    return true;
}

void KeyPathListener::notify()
{
    emit changed();
    if (onChanged)
        onChanged();
}

void KeyPathListener::cleanup()
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

void KeyPathListener::shotsFired()
{
    if (m_status == 0)
        notify();
    // A change of the last object's own property leaves the chain as it was.
    if (m_status != 0 || sender() != m_lastObject)
        m_rebuild = true;
    construct();
}

} // namespace toolbox::qt
