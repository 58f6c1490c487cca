/*
 * Keeps an ordered list of child stores in the data property "items" and makes each edit by
 * setting a changed copy of the whole list. append(), insertAfter() and replace() check the item
 * first and leave the change to placeItem(), while erase() sets its copy directly.
 * assignProperty() stores the list, updates the root links and registers the undo command;
 * dataPropertyUpdated() refreshes m_rawItems, the plain pointers that indexOf() searches. Loading
 * reuses the present items when count and classes match, and otherwise builds new ones.
 */
#include "toolbox/qt/model/SubmodelsList.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/CommandChangeSubmodelsLists.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/access_point.h"

#include <algorithm>
#include <stdexcept>

namespace toolbox::qt::model {

namespace {

const QString itemsKey = QStringLiteral("items");

QString classNameOf(const DataStore& store)
{
    return QString::fromLatin1(store.metaObject()->className());
}

} // namespace

SubmodelsList::SubmodelsList(Document* doc)
    : DataStore(doc)
{
    registerDataProperty("items", QVariantList(), boundNone(), boundNone(), Value);
}

QVariantList SubmodelsList::get_items() const
{
    return get_itemsVariant().toList();
}

QVariant SubmodelsList::get_itemsVariant() const
{
    return get_dataProperty(itemsKey);
}

void SubmodelsList::set_items(const QVariantList& items)
{
    set_dataProperty(itemsKey, items);
}

int SubmodelsList::count() const
{
    return get_items().size();
}

void SubmodelsList::checkIndex(int index) const
{
    if (index < 0 || index >= count())
        throw std::runtime_error("Index " + std::to_string(index) + " is outside the sub-models list of " +
                                 std::to_string(count()) + " items.");
}

DataStorePtr SubmodelsList::at(int index) const
{
    checkIndex(index);
    return storeIn(get_items().at(index));
}

int SubmodelsList::indexOf(DataStore* item) const
{
    return m_rawItems.indexOf(item);
}

void SubmodelsList::erase(int index, int count)
{
    QVariantList items = get_items();
    // With five items, index 3 and count 10, the number removed is min(10, 5 - 3) = 2, so the last
    // two go.
    if (count < 1 || index < 0 || index >= items.size())
        return;
    // Measured from the index: index + count may not fit in an int.
    items.erase(items.begin() + index, items.begin() + index + std::min(count, int(items.size()) - index));
    set_items(items);
}

void SubmodelsList::erase(int index)
{
    erase(index, 1);
}

bool SubmodelsList::append(const QString& typeName)
{
    return append(document()->construct(typeName));
}

bool SubmodelsList::append(const DataStorePtr& item)
{
    return insertAfter(count(), item);
}

bool SubmodelsList::insertAfter(int index, const DataStorePtr& item)
{
    if (!validateItemType(item))
        return false;
    QVariantList items = get_items();
    // With three items, index -1 gives position 0, index 0 gives 1, and the index 3 passed by
    // append() gives min(4, 3) = 3, the end.
    const int position = std::max(0, std::min(index + 1, int(items.size())));
    items.insert(position, QVariant::fromValue(item));
    return placeItem(items, item, QString::fromLatin1(QT_TRANSLATE_NOOP("Undo", "New element")));
}

bool SubmodelsList::replace(int index, const DataStorePtr& item)
{
    checkIndex(index);
    if (!validateItemType(item))
        return false;
    QVariantList items = get_items();
    items[index] = QVariant::fromValue(item);
    return placeItem(items, item, QString::fromLatin1(QT_TRANSLATE_NOOP("Undo", "Replace element")));
}

bool SubmodelsList::placeItem(const QVariantList& items, const DataStorePtr& item, const QString& groupText)
{
    const QVariantList previous = get_items();
    // Declared outside the try block so that it is still held in the catch block: the insertion,
    // the changes made by setupItem() and the restoring of the old list share one group. It stays
    // empty while undo is disabled.
    grouperPtr group;
    if (document()->isUndoEnabled())
        group = document()->guardedUndoGrouping(groupText);
    set_items(items);
    try {
        setupItem(item);
    } catch (...) {
        // Taken out again inside the same group, so that no undo or redo of
        // the group can bring the refused item back.
        set_items(previous);
        throw;
    }
    return true;
}

void SubmodelsList::setupItem(const DataStorePtr& /*item*/)
{
}

bool SubmodelsList::validateItemType(const DataStorePtr& /*item*/)
{
    return true;
}

void SubmodelsList::updateItems(const QVariantList& oldItems, const QVariantList& newItems)
{
    const QVariantList defaults = get_dataPropertyInfo(itemsKey).defaultValue.toList();
    // A root link is dropped only for a store that left the list and is not part of the property's
    // default. addRoot() runs for each store of the new list, including those that stayed: from
    // [a, b] to [b, c], a loses its link, while b and c both get the call.
    for (const QVariant& item : oldItems) {
        const DataStorePtr store = storeIn(item);
        if (store && !newItems.contains(item) && !defaults.contains(item))
            store->removeRoot(this);
    }
    for (const QVariant& item : newItems) {
        if (const DataStorePtr store = storeIn(item))
            store->addRoot(this);
    }
}

bool SubmodelsList::assignProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value)
{
    if (name != itemsKey)
        return DataStore::assignProperty(name, info, value);

    const QVariantList newItems = value.toList();
    const QVariantList oldItems = info.value.toList();
    // An equal list ends here, with no root link touched and no undo command registered.
    if (newItems == oldItems)
        return false;
    // Stored before the links change, so code that reads the list during addRoot() or removeRoot()
    // finds the new items.
    info.value = newItems;
    updateItems(oldItems, newItems);
    if (recordsUndoFor(info)) {
        // The lambda holds the two local lists by reference, so it may run only while this call is
        // active.
        registerUndoAction(QString(), [this, &oldItems, &newItems](const access_point&) -> CommandModel* {
            return new CommandChangeSubmodelsLists(this, oldItems, newItems);
        });
    }
    return true;
}

void SubmodelsList::dataPropertyUpdated(const QString& name)
{
    if (name == itemsKey) {
        // An element without a store adds a null pointer, so positions here equal those in items
        // and an index from indexOf() fits at(). The refresh comes before countChanged(), whose
        // handlers may read these pointers.
        m_rawItems.clear();
        for (const QVariant& item : get_items())
            m_rawItems.append(storeIn(item).get());
        emit countChanged();
    }
    DataStore::dataPropertyUpdated(name);
}

QVariant SubmodelsList::serializeProperty(const QString& name, const sDataPropertyInfo& info) const
{
    if (name != itemsKey)
        return DataStore::serializeProperty(name, info);
    QVariantList stored;
    for (const QVariant& item : info.value.toList()) {
        if (const DataStorePtr store = storeIn(item))
            stored.append(store->serialize());
    }
    return stored;
}

QList<DataStorePtr> SubmodelsList::constructStoredItems(const QVariantList& stored)
{
    QList<DataStorePtr> items;
    // Each element yields one item or throws, because deserializeProperty() pairs items[i] with
    // stored[i].
    for (const QVariant& element : stored) {
        const QVariantMap map = element.toMap();
        const auto modelType = map.find(QStringLiteral("model_type"));
        if (modelType == map.end())
            throw error::exception("Every item of sub-models list must have proper model type entry.", true);
        const DataStorePtr item = document()->construct(modelType->toString());
        if (!validateItemType(item)) {
            throw error::exception(("Items of class '" + modelType->toString() +
                                    "' do not belong in a list of class '" + classNameOf(*this) + "'.")
                                       .toUtf8()
                                       .constData(),
                                   false);
        }
        items.append(item);
    }
    return items;
}

bool SubmodelsList::hasSameShape(const QList<DataStorePtr>& items) const
{
    const QVariantList current = get_items();
    if (current.size() != items.size())
        return false;
    for (int i = 0; i < items.size(); ++i) {
        const DataStorePtr store = storeIn(current[i]);
        if (!store || classNameOf(*store) != classNameOf(*items[i]))
            return false;
    }
    return true;
}

void SubmodelsList::deserializeProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value,
                                        bool resetFirst)
{
    if (name != itemsKey) {
        DataStore::deserializeProperty(name, info, value, resetFirst);
        return;
    }

    const QVariantList stored = value.toList();
    // Built before anything changes, so a bad element throws while the list is still as it was.
    // When the shape matches, these stores serve only for the comparison and are then discarded.
    const QList<DataStorePtr> items = constructStoredItems(stored);
    if (hasSameShape(items)) {
        // Reading into the present stores keeps the same objects in the list, so items itself need
        // not be set.
        const QVariantList current = get_items();
        for (int i = 0; i < current.size(); ++i)
            storeIn(current[i])->deserialize(stored[i].toMap(), resetFirst);
        return;
    }

    QVariantList newItems;
    for (int i = 0; i < items.size(); ++i) {
        // Each item gets its root before it is read. The silencer is held for that item's
        // deserialize() and not for the set_dataProperty() below, which puts the finished list in
        // place.
        items[i]->addRoot(this);
        const silencerPtr quiet = document()->silencer();
        items[i]->deserialize(stored[i].toMap(), resetFirst);
        newItems.append(QVariant::fromValue(items[i]));
    }
    set_dataProperty(itemsKey, newItems);
}

QString SubmodelsList::submodelName(const DataStore* child) const
{
    // A null name from the base sends the search on to the list, where the child at index 2 is
    // called "items[2]", the form that access_point::traceKeyPath() joins into paths.
    const QString held = DataStore::submodelName(child);
    if (!held.isNull())
        return held;
    const QVariantList items = get_items();
    for (int i = 0; i < items.size(); ++i) {
        if (storeIn(items[i]).get() == child)
            return QStringLiteral("items[%1]").arg(i);
    }
    return {};
}

void SubmodelsList::enumerateSubmodels(submodels_t& out, bool recursive) const
{
    DataStore::enumerateSubmodels(out, recursive);
    for (const QVariant& item : get_items()) {
        const DataStorePtr store = storeIn(item);
        // insert() tells whether the store is new to out, so the list descends only into stores
        // not collected before; a store listed twice is entered once.
        if (store && out.insert(store).second && recursive)
            store->enumerateSubmodels(out, true);
    }
}

} // namespace toolbox::qt::model
