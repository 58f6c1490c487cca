/*
 * Ties an interface control to one keyed value of a data store. Values and bounds are fetched
 * through an access_point built anew for each call, so no copy is held here that could go stale,
 * and a listener on the same key passes changes on as valueChanged.
 */
#include "toolbox/qt/ui/DataProvider.h"

#include "toolbox/qt/model/DataStore.h"
#include "toolbox/qt/model/access_point.h"

namespace toolbox::qt::ui {

using toolbox::qt::model::access_point;
using toolbox::qt::model::DataStore;

DataProvider::DataProvider(DataStore* store, const QString& key, const QVariantMap& options)
    : DataProviderBase(store, key, options)
{
    if (!store)
        return;
    m_listener = std::make_shared<model::PathListener>(std::as_const(*store).asSmartPtr(), key);
    connect(m_listener.get(), &model::PathListener::changed, this, &DataProvider::valueChanged);
}

DataStore* DataProvider::store()
{
    // The base holds its target in a QPointer, which turns null when the store is destroyed, so
    // callers must test the result on each use.
    return qobject_cast<DataStore*>(target());
}

const DataStore* DataProvider::store() const
{
    return qobject_cast<const DataStore*>(target());
}

QVariant DataProvider::read() const
{
    const DataStore* held = store();
    return held ? access_point(const_cast<DataStore*>(held), key()).value() : QVariant(0);
}

void DataProvider::write(const QVariant& value)
{
    if (DataStore* held = store())
        access_point(held, key()).setValue(value);
}

QVariant DataProvider::getMinBound() const
{
    const DataStore* held = store();
    // Bounds go through the same conversion as the value, so that the control compares figures in
    // one unit.
    return held ? toInterface(access_point(const_cast<DataStore*>(held), key()).minBound()) : QVariant(0);
}

QVariant DataProvider::getMaxBound() const
{
    const DataStore* held = store();
    return held ? toInterface(access_point(const_cast<DataStore*>(held), key()).maxBound()) : QVariant(1);
}

void DataProvider::onSystemUnitsChanged()
{
    // The range first, so that a control that clamps its value to its range
    // meets the new figure with the new range.
    emit minBoundChanged();
    emit maxBoundChanged();
    DataProviderBase::onSystemUnitsChanged();
}

} // namespace toolbox::qt::ui
