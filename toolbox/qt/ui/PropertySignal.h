#pragma once

#include <QMetaMethod>
#include <QString>

class QObject;

namespace toolbox::qt::ui {

// The signature of the property's notify signal ("valueChanged()"), or an
// empty text when it has none; throws a non-fatal toolbox::error::exception
// "Wrong property name" when the class has no such property.
QString getPropertySignalSignature(const QObject* object, const QString& propertyName);

// Throws a non-fatal toolbox::error::exception "Wrong method name" when the
// class has no signal of that signature.
QMetaMethod getSignal(QObject* object, const QString& signature);

} // namespace toolbox::qt::ui
