/*
 * Finds signals by text in Qt's meta-object data; a non-empty signature from
 * getPropertySignalSignature() can be handed to getSignal() to get the method itself.
 */
#include "toolbox/qt/ui/PropertySignal.h"

#include "toolbox/error/exception.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace toolbox::qt::ui {

QString getPropertySignalSignature(const QObject* object, const QString& propertyName)
{
    const QMetaObject* meta = object->metaObject();
    const QByteArray name = QMetaObject::normalizedSignature(propertyName.toLatin1().constData());
    const int index = meta->indexOfProperty(name.constData());
    if (index < 0)
        throw error::exception("Wrong property name", false);
    const QMetaProperty property = meta->property(index);
    if (!property.hasNotifySignal())
        return {};
    return QString::fromUtf8(property.notifySignal().methodSignature());
}

QMetaMethod getSignal(QObject* object, const QString& signature)
{
    const QMetaObject* meta = object->metaObject();
    // The lookup compares normalized signatures, so "changed( const QString & )" must first become
    // "changed(QString)" to be found.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature.toLatin1().constData());
    // The index counts inherited methods too, which is the numbering method() expects.
    const int index = meta->indexOfSignal(normalized.constData());
    if (index < 0)
        throw error::exception("Wrong method name", false);
    return meta->method(index);
}

} // namespace toolbox::qt::ui
