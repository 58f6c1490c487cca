/*
 * Registers the settings shared by the registration target kinds and turns single positions of the
 * bit mask on or off.
 */
#include "app/model/marks/RegistrationTargetParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

RegistrationTargetParameters::RegistrationTargetParameters(toolbox::qt::model::Document* doc, bitmask_t defaultMask,
                                                           const QString& defaultImage)
    : MarkParameters(doc)
{
    registerDataProperty("mask", QVariant::fromValue(defaultMask), boundNone(), boundNone(), Value);
    // Distance runs from 0 to 14400 pt, so it can't be negative; the lower bound of scale keeps
    // that factor above zero.
    registerDataProperty("distance", lengthVariant(units::pt, 0), lengthVariant(units::pt, 0),
                         lengthVariant(units::pt, 14400), Value);
    registerDataProperty("scale", 1.0, 0.001, 1000.0, Value);
    registerDataProperty("image", defaultImage, boundNone(), boundNone(), Value);
    registerDataProperty("relativeToContent", true, boundNone(), boundNone(), Value);
}

bool RegistrationTargetParameters::location(bitmask_t pos) const
{
    return (mask.get() & pos) != 0;
}

void RegistrationTargetParameters::setLocation(bitmask_t pos, bool bVisible)
{
    if (location(pos) == bVisible)
        return;
    // With mask 15, hiding position 2 stores 15 & ~2 = 13; showing it again stores 13 | 2 = 15.
    // Other bits keep their state.
    mask.set(bVisible ? (mask.get() | pos) : (mask.get() & ~pos));
}

} // namespace app::model
