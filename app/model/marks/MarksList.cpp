/*
 * Guards a job's list of marks and tells the message bus when it changes. Inserting and replacing
 * first look the item up in the catalog, then hand over to the base list; setupItem gives the item
 * its label.
 */
#include "app/model/marks/MarksList.h"

#include "app/model/marks/MarkParameters.h"
#include "app/model/marks/MarksCatalog.h"
#include "app/model/marks/marksOfType.h"
#include "basics/MessageDispatcher.h"

namespace app::model {

// Subscribers must use this exact text as their subject.
const char* const MarksList::changedSubject = "app::model::MarksList::MarksListChanged";

namespace {

// The catalog row of the item's class; throws for an item the list refuses.
const CatalogRow& markRow(const toolbox::qt::model::DataStorePtr& item)
{
    return catalogRowOf<MarkParameters>(item, marksCatalog(),
                                        "MarksList got an item that does not inherit MarkParameters",
                                        "MarksList got unknown item");
}

} // namespace

MarksList::MarksList(toolbox::qt::model::Document* doc)
    : SubmodelsList(doc)
{
}

QVariantList MarksList::supportedTypeNames() const
{
    return menuEntries(marksCatalog());
}

void MarksList::deserialize(const QVariantMap& map, bool resetFirst)
{
    // Publishing comes after loading, so listeners that read the list find the new marks.
    SubmodelsList::deserialize(map, resetFirst);
    publishChange();
}

void MarksList::notifyUpdated()
{
    // Here the bus hears first, before the base class does its own notification.
    publishChange();
    SubmodelsList::notifyUpdated();
}

void MarksList::publishChange()
{
    MessageDispatcher::instance().publish(QString::fromLatin1(changedSubject), this, QVariant());
}

bool MarksList::insertAfter(int index, const toolbox::qt::model::DataStorePtr& item)
{
    // The returned row is ignored; the call is made for its exception, which must come before the
    // base class changes anything.
    markRow(item);
    return SubmodelsList::insertAfter(index, item);
}

bool MarksList::replace(int index, const toolbox::qt::model::DataStorePtr& item)
{
    markRow(item);
    return SubmodelsList::replace(index, item);
}

void MarksList::setupItem(const toolbox::qt::model::DataStorePtr& item)
{
    QStringList taken;
    // Labels of marks of all kinds are collected, not just those of the new item's kind.
    for (const auto& mark : marksOfType<MarkParameters>(this))
        taken.append(mark->label.get());
    const QString label = numberedLabel(markRow(item).label, taken);
    // The static cast is sound because markRow has already thrown for an item that is not a
    // MarkParameters.
    std::static_pointer_cast<MarkParameters>(item)->label.set(label);
}

} // namespace app::model
