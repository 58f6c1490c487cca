/*
 * Registers a key's two properties and lets the value bypass the base class's assignment.
 */
#include "toolbox/qt/model/animation/Key.h"

namespace toolbox::qt::model::animation {

Key::Key(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("time", QVariant::fromValue<time_t>(0), boundNone(), boundNone(), Value);
    registerDataProperty("value", QVariant(), boundNone(), boundNone(), Value);
}

bool Key::assignProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value)
{
    // Time still takes the base class's path; the value is stored directly, with no conversion to
    // another type.
    if (name != QLatin1String("value"))
        return DataStore::assignProperty(name, info, value);
    info.value = value;
    return true;
}

} // namespace toolbox::qt::model::animation
