/*
 * Registers one byte array and skips the base comparison once it is non-empty, so writing the same
 * bytes again still signals and can record an undo step.
 */
#include "toolbox/qt/model/Blob.h"

namespace toolbox::qt::model {

Blob::Blob(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("data", QByteArray(), boundNone(), boundNone(), Value);
}

bool Blob::valueShouldReplaceValue(QVariant& value, const sDataPropertyInfo& info, const QString& name)
{
    if (name == QLatin1String(m_data.name()) && !info.value.toByteArray().isEmpty())
        return true;
    return DataStore::valueShouldReplaceValue(value, info, name);
}

} // namespace toolbox::qt::model
