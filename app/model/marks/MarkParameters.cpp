#include "app/model/marks/MarkParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

MarkParameters::MarkParameters(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("enabled", true, boundNone(), boundNone(), Value);
    registerDataProperty("label", QString(), boundNone(), boundNone(), Value);
    registerDataProperty("printOn", QVariant::fromValue(BothSides), boundNone(), boundNone(), Value);
}

QString MarkParameters::typeName() const
{
    return QString::fromLatin1(metaObject()->className());
}

QVariant MarkParameters::lengthValue(toolbox::physical::units::length unit, double figure)
{
    return QVariant::fromValue(universalLength(unit, figure));
}

} // namespace app::model
