#include "UserInterface/FVDataProvider.h"

#include "UserInterface/DataTransformer_GapValues.h"
#include "app/model/GapValues.h"

namespace declarative {

FVDataProvider::FVDataProvider(toolbox::qt::model::DataStore* store, const QString& key, const QVariantMap& options)
    : DataProvider(store, key, options)
{
    // An undo, a preset or a change of units shows another value.
    connect(this, &DataProviderBase::valueChanged, this, [this] { setRefused(false); });
}

void FVDataProvider::setupTransformer()
{
    if (isTransformerReady())
        return;
    static const int gapValuesType = QMetaType::type("app::model::GapValues");
    // Gap lists follow the unit too, so the field is rewritten when it changes.
    if (read().userType() == gapValuesType)
        installTransformer(std::make_shared<DataTransformer_GapValues>(), true);
    DataProvider::setupTransformer();
}

void FVDataProvider::write(const QVariant& value)
{
    setRefused(!value.isValid());
    if (value.isValid())
        DataProvider::write(value);
}

void FVDataProvider::setRefused(bool refused)
{
    if (refused == m_refused)
        return;
    m_refused = refused;
    emit refusedChanged();
}

} // namespace declarative
