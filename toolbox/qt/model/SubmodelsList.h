#pragma once

#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/DataStore.h"

#include <QList>
#include <QObject>
#include <QVariantList>

namespace toolbox::qt::model {

// A store whose data property "items" is an ordered list of child stores,
// created by class name. Insertions, replacements and removals keep the
// items' root links right and are undone as one step each; subclasses decide
// which items may enter (validateItemType) and prepare new ones (setupItem).
class SubmodelsList : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> items READ get_itemsRaw NOTIFY itemsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    Q_INVOKABLE explicit SubmodelsList(toolbox::qt::model::Document* doc);

    QVariantList get_items() const;
    QVariant get_itemsVariant() const;
    QList<QObject*> get_itemsRaw() const { return m_rawItems; }
    void set_items(const QVariantList& items);

    Q_INVOKABLE int count() const;
    // Throws std::runtime_error for an index outside the list.
    DataStorePtr at(int index) const;
    Q_INVOKABLE int indexOf(toolbox::qt::model::DataStore* item) const;

    // Removes up to count items from index on; an index outside the list does nothing.
    Q_INVOKABLE void erase(int index, int count);
    Q_INVOKABLE void erase(int index);

    // Throws when the class is unknown.
    Q_INVOKABLE virtual bool append(const QString& typeName);
    virtual bool append(const DataStorePtr& item);
    // Inserts after index: -1 inserts at the front, count() - 1 or more appends.
    virtual bool insertAfter(int index, const DataStorePtr& item);
    // Throws std::runtime_error for an index outside the list.
    virtual bool replace(int index, const DataStorePtr& item);

    QString submodelName(const DataStore* child) const override;
    void enumerateSubmodels(submodels_t& out, bool recursive) const override;

signals:
    void itemsChanged();
    void countChanged();

protected:
    virtual void updateItems(const QVariantList& oldItems, const QVariantList& newItems);
    virtual void setupItem(const DataStorePtr& item);
    virtual bool validateItemType(const DataStorePtr& item);

    QVariant serializeProperty(const QString& name, const sDataPropertyInfo& info) const override;
    void deserializeProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value,
                             bool resetFirst) override;
    bool assignProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value) override;
    void dataPropertyUpdated(const QString& name) override;

private:
    bool placeItem(const QVariantList& items, const DataStorePtr& item, const QString& groupText);
    void checkIndex(int index) const;
    QList<DataStorePtr> constructStoredItems(const QVariantList& stored);
    bool hasSameShape(const QList<DataStorePtr>& items) const;

    QList<QObject*> m_rawItems;
    DataProperty<QVariantList> m_items{this, "items"};
};

} // namespace toolbox::qt::model
