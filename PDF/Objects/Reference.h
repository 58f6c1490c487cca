#pragma once

#include <QMetaType>
#include <QVariant>

#include <memory>

class QDataStream;

namespace pdf {

// An indirect reference, carried as the value of the object it points to.
class Reference
{
public:
    explicit Reference(QVariant value);

    const QVariant& value() const { return m_value; }

    static bool isReference(const QVariant& value);
    // A reference to the value; a reference is returned as it is, so references never nest.
    static QVariant variant(const QVariant& value);
    // The target of a reference (one level), any other value unchanged.
    static QVariant dereference(const QVariant& value);

private:
    friend QDataStream& operator>>(QDataStream& in, std::shared_ptr<Reference>& reference);

    QVariant m_value;
};

using ReferencePtr = std::shared_ptr<Reference>;

QDataStream& operator<<(QDataStream& out, const ReferencePtr& reference);
QDataStream& operator>>(QDataStream& in, ReferencePtr& reference);

} // namespace pdf

Q_DECLARE_METATYPE(pdf::ReferencePtr)
