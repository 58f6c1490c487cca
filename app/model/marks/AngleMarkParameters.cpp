#include "app/model/marks/AngleMarkParameters.h"

#include "toolbox/qt/model/Document.h"

namespace app::model {

namespace units = toolbox::physical::units;

AngleMarkParameters::AngleMarkParameters(toolbox::qt::model::Document* doc)
    : MarkParameters(doc)
{
    const QVariant limit = lengthValue(units::pt, 1000);
    registerDataProperty("position", QVariant::fromValue(pdf::imposition::eCornerPosition::LeftTop), boundNone(),
                         boundNone(), Value);
    registerDataProperty("offsetHorizontal", lengthValue(units::mm, 5), lengthValue(units::pt, 0), limit, Value);
    registerDataProperty("offsetVertical", lengthValue(units::mm, 5), lengthValue(units::pt, 0), limit, Value);
    registerDataProperty("length", lengthValue(units::mm, 5), lengthValue(units::pt, 0), limit, Value);
    registerDataProperty("width", lengthValue(units::mm, 0.4), lengthValue(units::pt, 0), lengthValue(units::pt, 100),
                         Value);

    // Starting on the fronts is part of creating the mark, not an edit to undo.
    const auto quiet = doc->silencer();
    printOn.set(FrontsOnly);
}

} // namespace app::model
