/*
 * Registers the defaults and limits of the slicing grid. A new item has 2 columns of 40 mm and 3
 * rows of 50 mm with no gaps, so its cells cover 80 by 150 mm from a zero offset in the trim box.
 */
#include "app/model/preprocessors/SlicingParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

using toolbox::qt::model::DataStore;
namespace units = toolbox::paper::units;

SlicingParameters::SlicingParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("referenceBox", QVariant::fromValue(pdf::ePageBoxType::TrimBox), DataStore::boundNone(),
                         DataStore::boundNone(), DataStore::Value);
    // The lower bound of 1 mm rules out a cell of zero width or height.
    const QVariant smallestCell = lengthVariant(units::mm, 1);
    const QVariant largest = lengthVariant(units::mm, 10000);
    const QVariant zero = lengthVariant(units::mm, 0);
    // The grid may start left of or below the box, but not as far as the gaps may reach.
    const QVariant lowestStart = lengthVariant(units::mm, -1000);
    // Gaps may be negative, which makes neighbouring cells overlap: with 40 mm wide cells and a
    // gap of -10 mm, columns begin 30 mm apart.
    const QVariant lowestGap = lengthVariant(units::mm, -10000);
    registerDataProperty("pageWidth", lengthVariant(units::mm, 40), smallestCell, largest, DataStore::Value);
    registerDataProperty("pageHeight", lengthVariant(units::mm, 50), smallestCell, largest, DataStore::Value);
    registerDataProperty("cols", 2, 1, 20, DataStore::Value);
    registerDataProperty("rows", 3, 1, 20, DataStore::Value);
    registerDataProperty("startx", zero, lowestStart, largest, DataStore::Value);
    registerDataProperty("starty", zero, lowestStart, largest, DataStore::Value);
    registerDataProperty("gapx", zero, lowestGap, largest, DataStore::Value);
    registerDataProperty("gapy", zero, lowestGap, largest, DataStore::Value);
}

} // namespace app::model
