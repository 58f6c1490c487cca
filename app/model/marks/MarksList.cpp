#include "app/model/marks/MarksList.h"

#include "app/model/marks/MarkParameters.h"
#include "app/model/marks/MarksCatalog.h"
#include "app/model/marks/marksOfType.h"
#include "application/Basics/MessageDispatcher.h"
#include "toolbox/error/exception.h"

#include <QVariantMap>

#include <algorithm>

namespace app::model {

const char* const MarksList::changedSubject = "app::model::MarksList::MarksListChanged";

MarksList::MarksList(toolbox::qt::model::Document* doc)
    : SubmodelsList(doc)
{
}

QVariantList MarksList::supportedTypeNames() const
{
    QVariantList rows;
    for (const MarksCatalogRow& row : marksCatalog())
        rows.append(QVariantMap{{QStringLiteral("id"), row.typeName}, {QStringLiteral("name"), row.label}});
    return rows;
}

void MarksList::deserialize(const QVariantMap& map, bool resetFirst)
{
    SubmodelsList::deserialize(map, resetFirst);
    publishChange();
}

void MarksList::notifyUpdated()
{
    publishChange();
    SubmodelsList::notifyUpdated();
}

void MarksList::publishChange()
{
    MessageDispatcher::instance().publish(QString::fromLatin1(changedSubject), this, QVariant());
}

namespace {

// The catalog row of the item's class; throws for an item the list refuses.
const MarksCatalogRow& catalogRowOf(const toolbox::qt::model::DataStorePtr& item)
{
    const auto mark = std::dynamic_pointer_cast<MarkParameters>(item);
    if (!mark)
        throw toolbox::error::exception("MarksList got an item that does not inherit MarkParameters", false);

    const QString className = mark->typeName();
    const QVector<MarksCatalogRow>& catalog = marksCatalog();
    const auto row = std::find_if(catalog.begin(), catalog.end(),
                                  [&className](const MarksCatalogRow& entry) { return entry.typeName == className; });
    if (row == catalog.end())
        throw toolbox::error::exception("MarksList got unknown item", false);
    return *row;
}

} // namespace

bool MarksList::insertAfter(int index, const toolbox::qt::model::DataStorePtr& item)
{
    catalogRowOf(item);
    return SubmodelsList::insertAfter(index, item);
}

bool MarksList::replace(int index, const toolbox::qt::model::DataStorePtr& item)
{
    catalogRowOf(item);
    return SubmodelsList::replace(index, item);
}

void MarksList::setupItem(const toolbox::qt::model::DataStorePtr& item)
{
    const QString label = numberedLabel(catalogRowOf(item).label);
    std::static_pointer_cast<MarkParameters>(item)->label.set(label);
}

QString MarksList::numberedLabel(const QString& catalogLabel) const
{
    QStringList taken;
    for (const auto& mark : marksOfType<MarkParameters>(this))
        taken.append(mark->label.get());

    const QString pattern = catalogLabel + QStringLiteral(" #%1");
    for (int number = 1;; ++number) {
        const QString candidate = pattern.arg(number);
        if (!taken.contains(candidate))
            return candidate;
    }
}

} // namespace app::model
