#include "UserInterface/FVDataProvider.h"

#include "UserInterface/DataTransformer_GapValues.h"
#include "app/model/GapValues.h"

namespace declarative {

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
    if (value.isValid())
        DataProvider::write(value);
}

} // namespace declarative
