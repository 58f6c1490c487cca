#pragma once

#include <QString>
#include <QVector>

namespace app::model {

// One row of the add-mark menu: a mark class by its full class name and its
// label, or, with an empty type name, a group header (or the separator "-").
struct MarksCatalogRow
{
    QString typeName;
    QString label;
};

// The mark kinds the marks list accepts, grouped as the add-mark menu shows
// them. Labels are translated once, in the language installed at first use.
const QVector<MarksCatalogRow>& marksCatalog();

} // namespace app::model
