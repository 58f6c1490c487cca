/*
 * Sets up a barcode's defaults: a Code 39 symbol reading "123" in the registration colour, on top
 * of the placement its base class gets.
 */
#include "app/model/marks/BarcodeParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

BarcodeParameters::BarcodeParameters(toolbox::qt::model::Document* doc)
    : PlacedMarkParameters(doc,
                           Placement{false, pdf::eSheetSide::Top, pdf::eSheetSideAlign::Center, units::cm, 0.5, 14400})
{
    registerDataProperty("type", QVariant::fromValue(Code39), boundNone(), boundNone(), Value);
    registerDataProperty("text", QStringLiteral("123"), boundNone(), boundNone(), Value);
    // The lower bound stays above zero, so the range excludes a symbol scaled to nothing.
    registerDataProperty("scale", 2.0, 0.001, 1000.0, Value);
    registerDataProperty("height", lengthVariant(units::cm, 0.5), lengthVariant(units::cm, 0.2),
                         lengthVariant(units::cm, 100), Value);
    // Registration becomes SeparationAll in enum_cast.
    registerDataProperty("color", QVariant::fromValue(FVMetaStore::eMarksColor::Registration), boundNone(), boundNone(),
                         Value);
}

} // namespace app::model
