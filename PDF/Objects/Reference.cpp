/*
 * Wraps a QVariant in a shared Reference and streams it as its bare target value. A null pointer
 * counts as a reference to an invalid QVariant, in dereferencing and in writing alike.
 */
#include "PDF/Objects/Reference.h"

#include <QDataStream>

namespace pdf {

Reference::Reference(QVariant value)
    : m_value(std::move(value))
{
}

bool Reference::isReference(const QVariant& value)
{
    return value.userType() == qMetaTypeId<ReferencePtr>();
}

QVariant Reference::variant(const QVariant& value)
{
    if (isReference(value))
        return value;
    return QVariant::fromValue(std::make_shared<Reference>(value));
}

QVariant Reference::dereference(const QVariant& value)
{
    if (!isReference(value))
        return value;
    const ReferencePtr reference = value.value<ReferencePtr>();
    return reference ? reference->value() : QVariant();
}

QDataStream& operator<<(QDataStream& out, const ReferencePtr& reference)
{
    return out << (reference ? reference->value() : QVariant());
}

QDataStream& operator>>(QDataStream& in, ReferencePtr& reference)
{
    // An existing Reference is filled in place, so every holder of the pointer sees the value
    // read.
    if (!reference)
        reference = std::make_shared<Reference>(QVariant());
    return in >> reference->m_value;
}

} // namespace pdf
