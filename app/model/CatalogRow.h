#pragma once

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/DataStore.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <memory>

namespace app::model {

// One row of an add-item menu: an item class by its full class name and the
// label shown for it; with an empty type name, a group heading or the
// separator "-".
struct CatalogRow
{
    QString typeName;
    QString label;
};

// One map per row, "id" the type name and "name" the label, for the menus.
QVariantList menuEntries(const QVector<CatalogRow>& catalog);

// The first row naming the class, or nullptr.
const CatalogRow* findCatalogRow(const QVector<CatalogRow>& catalog, const QString& typeName);

// The label followed by " #n", with the smallest n from 1 on that no label in
// taken holds.
QString numberedLabel(const QString& label, const QStringList& taken);

// The catalog row of the item's class. Throws a non-fatal
// toolbox::error::exception with notAnItem for an empty item or one that is
// not an Item, and with unknownItem for a class the catalog does not name.
template <typename Item>
const CatalogRow& catalogRowOf(const toolbox::qt::model::DataStorePtr& item, const QVector<CatalogRow>& catalog,
                               const char* notAnItem, const char* unknownItem)
{
    if (!std::dynamic_pointer_cast<Item>(item))
        throw toolbox::error::exception(notAnItem, false);
    const CatalogRow* row = findCatalogRow(catalog, QString::fromLatin1(item->metaObject()->className()));
    if (!row)
        throw toolbox::error::exception(unknownItem, false);
    return *row;
}

} // namespace app::model
