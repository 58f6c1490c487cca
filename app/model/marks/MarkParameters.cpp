/*
 * Registers the settings common to marks and reports a mark's class name.
 */
#include "app/model/marks/MarkParameters.h"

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
    // metaObject() is virtual, so a call through a base pointer still names the derived class,
    // namespace included, provided that class has Q_OBJECT.
    return QString::fromLatin1(metaObject()->className());
}

} // namespace app::model
