#include "app/model/preprocessors/SlicingParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

using toolbox::qt::model::DataStore;
namespace units = toolbox::paper::units;

namespace {

QVariant millimetres(long double figure)
{
    return QVariant::fromValue(universalLength(units::mm, figure));
}

} // namespace

SlicingParameters::SlicingParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("referenceBox", QVariant::fromValue(pdf::ePageBoxType::TrimBox), DataStore::boundNone(),
                         DataStore::boundNone(), DataStore::Value);
    registerDataProperty("pageWidth", millimetres(40), millimetres(1), millimetres(10000), DataStore::Value);
    registerDataProperty("pageHeight", millimetres(50), millimetres(1), millimetres(10000), DataStore::Value);
    registerDataProperty("cols", 2, 1, 20, DataStore::Value);
    registerDataProperty("rows", 3, 1, 20, DataStore::Value);
    // The grid may start left of or below the box, but not as far as the gaps may reach.
    registerDataProperty("startx", millimetres(0), millimetres(-1000), millimetres(10000), DataStore::Value);
    registerDataProperty("starty", millimetres(0), millimetres(-1000), millimetres(10000), DataStore::Value);
    registerDataProperty("gapx", millimetres(0), millimetres(-10000), millimetres(10000), DataStore::Value);
    registerDataProperty("gapy", millimetres(0), millimetres(-10000), millimetres(10000), DataStore::Value);
}

} // namespace app::model
