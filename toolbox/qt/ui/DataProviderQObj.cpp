/*
 * Publishes a Qt property chosen by name, reading and writing it through the object's meta-object
 * system and repeating its notify signal as valueChanged.
 */
#include "toolbox/qt/ui/DataProviderQObj.h"

#include "toolbox/qt/ui/PropertySignal.h"

namespace toolbox::qt::ui {

DataProviderQObj::DataProviderQObj(QObject* object, const QString& propertyName)
    : DataProviderBase(object, propertyName, {})
{
    if (!object)
        return;
    // The notify signal is known only at run time, so both ends are looked up as meta-methods and
    // joined signal to signal.
    const QMetaMethod notify = getSignal(object, getPropertySignalSignature(object, propertyName));
    const QMetaMethod ownSignal = getSignal(this, QStringLiteral("valueChanged()"));
    connect(object, notify, this, ownSignal);
}

QVariant DataProviderQObj::read() const
{
    const QObject* object = target();
    return object ? object->property(key().toLatin1().constData()) : QVariant();
}

void DataProviderQObj::write(const QVariant& value)
{
    if (QObject* object = target())
        object->setProperty(key().toLatin1().constData(), value);
}

} // namespace toolbox::qt::ui
