/*
 * Steps through a serialised variant and checks its shape without building any value. `skipValue`
 * reads the type number and hands over to a helper for that type; lists, maps and references come
 * back to it one level deeper. Lengths and counts are compared with the bytes left before they are
 * used, and the first mismatch ends the whole walk with false.
 */
#include "PDF/Objects/ValueStreamCheck.h"

#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"
#include "PDF/Objects/Stream.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaType>

namespace pdf {

namespace {

constexpr int kMaxDepth = 64;
constexpr quint32 kNullLength = 0xFFFFFFFF;

bool skipBytes(QDataStream& in, qint64 count)
{
    return count >= 0 && in.skipRawData(int(count)) == count;
}

// A QString or QByteArray: a byte count (or the null mark), then the bytes.
bool skipSized(QDataStream& in, bool utf16)
{
    quint32 length = 0;
    in >> length;
    // A failed read leaves `length` at 0, which would otherwise pass for an empty text.
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == kNullLength)
        return true;
    // UTF-16 takes two bytes per unit, so an odd byte count cannot be a text.
    if (utf16 && length % 2 != 0)
        return false;
    return length <= quint32(in.device()->bytesAvailable()) && skipBytes(in, length);
}

// A count of a million with 20 bytes left is refused here, before a caller starts looping over it.
bool skipCount(QDataStream& in, quint32& count)
{
    in >> count;
    // Every element takes at least one byte.
    return in.status() == QDataStream::Ok && count <= quint64(in.device()->bytesAvailable());
}

bool skipValue(QDataStream& in, int depth);

bool skipMap(QDataStream& in, int depth)
{
    quint32 count = 0;
    if (!skipCount(in, count))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        if (!skipSized(in, true) || !skipValue(in, depth + 1))
            return false;
    }
    return true;
}

// A type of this layer, stored by its registered name.
bool skipUserValue(QDataStream& in, int depth)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok || length > 64 || length > quint32(in.device()->bytesAvailable()))
        return false;
    QByteArray name(int(length), Qt::Uninitialized);
    if (in.readRawData(name.data(), int(length)) != int(length))
        return false;
    // Qt counts the closing zero byte in the stored name, while `typeName` compares without it.
    if (name.endsWith('\0'))
        name.chop(1);

    if (name == QMetaType::typeName(qMetaTypeId<NamePtr>()))
        return skipSized(in, true);
    if (name == QMetaType::typeName(qMetaTypeId<ReferencePtr>()))
        return skipValue(in, depth + 1);
    // The same order as `Stream::serialize` writes: dictionary, then bytes. A change there must be
    // repeated here.
    if (name == QMetaType::typeName(qMetaTypeId<StreamPtr>()))
        return skipMap(in, depth) && skipSized(in, false);
    return false;
}

bool skipValue(QDataStream& in, int depth)
{
    // The outermost value has depth 0, so depth 64 is still accepted and 65 refused; this bounds
    // the recursion.
    if (depth > kMaxDepth)
        return false;
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    // The null flag is read but not used: a null value of a known type still has its payload,
    // which must be skipped too.
    if (in.status() != QDataStream::Ok)
        return false;

    switch (type) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Bool:
        return skipBytes(in, 1);
    case QMetaType::Int:
    case QMetaType::UInt:
        return skipBytes(in, 4);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return skipBytes(in, 8);
    // `QDataStream` writes a float in the width its precision setting asks for, so the reader's
    // setting must match the writer's.
    case QMetaType::Float:
        return skipBytes(in, in.floatingPointPrecision() == QDataStream::DoublePrecision ? 8 : 4);
    case QMetaType::QString:
        return skipSized(in, true);
    case QMetaType::QByteArray:
        return skipSized(in, false);
    case QMetaType::QStringList: {
        quint32 count = 0;
        if (!skipCount(in, count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!skipSized(in, true))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantList: {
        quint32 count = 0;
        if (!skipCount(in, count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!skipValue(in, depth + 1))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap:
        return skipMap(in, depth);
    case QMetaType::User:
        return skipUserValue(in, depth);
    default:
        return false;
    }
}

} // namespace

// Uses up the bytes it checks: to read the value afterwards, the caller has to return to where it
// began. A stream without a device is refused, as the helpers ask the device for the bytes left.
bool skipPdfValue(QDataStream& in)
{
    return in.device() && skipValue(in, 0);
}

} // namespace pdf
