/*
 * Registers the settings for deriving one page box from another. A new item measures from the trim
 * box, sets the trim box, and uses one outward offset for all sides.
 */
#include "app/model/preprocessors/OverrideBoxParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

using toolbox::qt::model::DataStore;
namespace units = toolbox::paper::units;

OverrideBoxParameters::OverrideBoxParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    // Every side starts at 10 mm and may range from -10000 mm to 10000 mm, so negative offsets are
    // accepted.
    const QVariant offset = lengthVariant(units::mm, 10);
    const QVariant lowest = lengthVariant(units::mm, -10000);
    const QVariant highest = lengthVariant(units::mm, 10000);

    registerDataProperty("referenceBox", QVariant::fromValue(pdf::ePageBoxType::TrimBox), DataStore::boundNone(),
                         DataStore::boundNone(), DataStore::Value);
    registerDataProperty("targetBox", QVariant::fromValue(TargetTrimBox), DataStore::boundNone(),
                         DataStore::boundNone(), DataStore::Value);
    registerDataProperty("inside", false, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
    registerDataProperty("same", true, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
    // These strings are the entry names that the m_left, m_right, m_top and m_bottom members refer
    // to, so both places must change together.
    for (const char* side : {"left", "right", "top", "bottom"})
        registerDataProperty(side, offset, lowest, highest, DataStore::Value);
}

} // namespace app::model
