#pragma once

#include "toolbox/qt/model/Document.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace marks_test {

// The text of a stored value as the property tables write it: "none" for no
// bound, lengths and gap lists in their text forms, enumerations as numbers.
QString describe(const QVariant& value);

// Every value below a stored value as "path: type = value", list items by
// index and empty maps and lists as "path: {}" and "path: []", so that a
// value read back in another type or list position shows.
QStringList valueLines(const QVariant& value);

// Every stored property of a store as "name: type = value", in name order.
QStringList typedValues(const toolbox::qt::model::DataStorePtr& store);

// A store's map after a trip through the preset XML form.
QVariantMap throughXml(const QVariantMap& map);

// A document with an undo stack in which mark items and lists are made by class name.
struct MarksFixture
{
    MarksFixture();

    template <typename T>
    std::shared_ptr<T> make()
    {
        return std::dynamic_pointer_cast<T>(make(QString::fromLatin1(T::staticMetaObject.className())));
    }
    toolbox::qt::model::DataStorePtr make(const QString& className);

    toolbox::qt::model::UndoStackPtr stack;
    toolbox::qt::model::Document document;
};

} // namespace marks_test
