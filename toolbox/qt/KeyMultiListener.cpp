/*
 * Gathers one KeyPathListener per key path behind a single signal: each listener's onChanged calls
 * notify(), which emits changed() and then runs the optional callback.
 */
#include "toolbox/qt/KeyMultiListener.h"

namespace toolbox::qt {

KeyMultiListener::KeyMultiListener(QPointer<QObject> root, const QStringList& keyPaths)
{
    for (const QString& keyPath : keyPaths) {
        auto listener = std::make_shared<KeyPathListener>(root, keyPath);
        listener->onChanged = [this] { notify(); };
        m_listeners.append(listener);
    }
}

void KeyMultiListener::notify()
{
    emit changed();
    if (onChanged)
        onChanged();
}

} // namespace toolbox::qt
