/*
 * Turns catalog rows into menu data, finds a row by class name and numbers the labels of new
 * items.
 */
#include "app/model/CatalogRow.h"

#include <QVariantMap>

#include <algorithm>

namespace app::model {

QVariantList menuEntries(const QVector<CatalogRow>& catalog)
{
    QVariantList entries;
    for (const CatalogRow& row : catalog)
        entries.append(QVariantMap{{QStringLiteral("id"), row.typeName}, {QStringLiteral("name"), row.label}});
    return entries;
}

const CatalogRow* findCatalogRow(const QVector<CatalogRow>& catalog, const QString& typeName)
{
    const auto row = std::find_if(catalog.begin(), catalog.end(),
                                  [&typeName](const CatalogRow& entry) { return entry.typeName == typeName; });
    // The pointer leads into the caller's vector and is valid only while that vector lives and is
    // not modified.
    return row == catalog.end() ? nullptr : &*row;
}

// With "Text #1" and "Text #3" taken, "Text" becomes "Text #2": gaps are filled first.
QString numberedLabel(const QString& label, const QStringList& taken)
{
    // Appended, not put in with arg(), so that a translated label holding
    // "%1" stays as it is.
    for (int number = 1;; ++number) {
        const QString candidate = label + QStringLiteral(" #") + QString::number(number);
        if (!taken.contains(candidate))
            return candidate;
    }
}

} // namespace app::model
