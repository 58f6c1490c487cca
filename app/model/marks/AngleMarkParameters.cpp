/*
 * Registers a corner mark's properties with their defaults and bounds, then switches the new mark
 * to fronts only.
 */
#include "app/model/marks/AngleMarkParameters.h"

#include "app/model/universalLength.h"

#include "toolbox/qt/model/Document.h"

namespace app::model {

namespace units = toolbox::physical::units;

AngleMarkParameters::AngleMarkParameters(toolbox::qt::model::Document* doc)
    : MarkParameters(doc)
{
    // Bounds are in points while defaults are in millimetres: 5 mm is about 14.2 pt, well inside 0
    // to 1000.
    const QVariant limit = lengthVariant(units::pt, 1000);
    registerDataProperty("position", QVariant::fromValue(pdf::imposition::eCornerPosition::LeftTop), boundNone(),
                         boundNone(), Value);
    registerDataProperty("offsetHorizontal", lengthVariant(units::mm, 5), lengthVariant(units::pt, 0), limit, Value);
    registerDataProperty("offsetVertical", lengthVariant(units::mm, 5), lengthVariant(units::pt, 0), limit, Value);
    registerDataProperty("length", lengthVariant(units::mm, 5), lengthVariant(units::pt, 0), limit, Value);
    registerDataProperty("width", lengthVariant(units::mm, 0.4), lengthVariant(units::pt, 0),
                         lengthVariant(units::pt, 100), Value);

    // Starting on the fronts is part of creating the mark, not an edit to undo.
    const auto quiet = doc->silencer();
    // The silencer has to be alive during this call, and doc must not be null because it is
    // dereferenced to get one.
    printOn.set(FrontsOnly);
}

} // namespace app::model
