/*
 * Stores a stream's bytes with its dictionary, compares both, and moves them through
 * `QDataStream`. Writing and reading must keep the same order, dictionary first, then bytes.
 */
#include "PDF/Objects/Stream.h"

#include "PDF/Objects/VariantUtils.h"

#include <QDataStream>

namespace pdf {

Stream::Stream(QByteArray data, QVariantMap dictionary)
    : m_data(std::move(data))
    , m_dictionary(std::move(dictionary))
{
    m_dictionary.insert(QStringLiteral("Length"), int(m_data.size()));
}

bool Stream::operator==(const Stream& other) const
{
    return VariantUtils::areEqual(m_dictionary, other.m_dictionary) && m_data == other.m_data;
}

void Stream::serialize(QDataStream& out) const
{
    out << m_dictionary << m_data;
}

void Stream::deserialize(QDataStream& in)
{
    in >> m_dictionary >> m_data;
}

QVariant Stream::variant(const StreamPtr& stream)
{
    return QVariant::fromValue(stream);
}

bool Stream::isStream(const QVariant& value)
{
    return value.userType() == qMetaTypeId<StreamPtr>();
}

// A null pointer is written as an empty stream, so it comes back as an object, not as null.
QDataStream& operator<<(QDataStream& out, const StreamPtr& stream)
{
    (stream ? *stream : Stream()).serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, StreamPtr& stream)
{
    // An existing object is overwritten in place, which everyone sharing the pointer sees.
    if (!stream)
        stream = std::make_shared<Stream>();
    stream->deserialize(in);
    return in;
}

} // namespace pdf
