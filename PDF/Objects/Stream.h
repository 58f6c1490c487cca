#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QDataStream;

namespace pdf {

// A PDF stream: its bytes as stored (still filtered) and its dictionary.
class Stream
{
public:
    Stream() = default;
    // "Length" is set to the byte count of the data, whatever the dictionary said.
    Stream(QByteArray data, QVariantMap dictionary);
    virtual ~Stream() = default;

    Stream(const Stream&) = default;
    Stream& operator=(const Stream&) = default;

    const QByteArray& data() const { return m_data; }
    const QVariantMap& dictionary() const { return m_dictionary; }

    bool operator==(const Stream& other) const;
    bool operator!=(const Stream& other) const { return !(*this == other); }

    void serialize(QDataStream& out) const;
    // Replaces both members; a stored "Length" is kept as written.
    void deserialize(QDataStream& in);

    static QVariant variant(const std::shared_ptr<Stream>& stream);
    static bool isStream(const QVariant& value);

private:
    QByteArray m_data;
    QVariantMap m_dictionary;
};

using StreamPtr = std::shared_ptr<Stream>;

QDataStream& operator<<(QDataStream& out, const StreamPtr& stream);
QDataStream& operator>>(QDataStream& in, StreamPtr& stream);

} // namespace pdf

Q_DECLARE_METATYPE(pdf::StreamPtr)
