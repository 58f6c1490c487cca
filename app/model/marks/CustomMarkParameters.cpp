/*
 * Registers the settings of a mark drawn from a PDF file. The base class receives the default
 * placement first, on the left side of the sheet.
 */
#include "app/model/marks/CustomMarkParameters.h"

namespace app::model {

CustomMarkParameters::CustomMarkParameters(toolbox::qt::model::Document* doc)
    : PlacedMarkParameters(doc, Placement{true, pdf::eSheetSide::Left, pdf::eSheetSideAlign::Near,
                                          toolbox::physical::units::pt, 0, 10000})
{
    registerDataProperty("beforePages", false, boundNone(), boundNone(), Value);
    registerDataProperty("angle", QVariant::fromValue(pdf::eRotation::Rotation0), boundNone(), boundNone(), Value);
    registerDataProperty("multipageMark", false, boundNone(), boundNone(), Value);
    registerDataProperty("flipOnBacks", false, boundNone(), boundNone(), Value);
    // The scale is a plain factor, 1.0 being full size; the lower bound of 0.001 rules out zero
    // and negative factors.
    registerDataProperty("scale", 1.0, 0.001, 1000.0, Value);
    registerDataProperty("image", QStringLiteral("Approved.pdf"), boundNone(), boundNone(), Value);
}

} // namespace app::model
