#include "toolbox/qt/model/serializer/Binary.h"

#include "toolbox/error/exception.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>

namespace toolbox::qt::model::serializer {

namespace {

// Qt's own container readers reserve whatever count the data names and recurse
// without limit, so maps and lists are read here with the counts checked
// against the bytes left and the depth capped.
class StreamReader
{
public:
    explicit StreamReader(QIODevice* device)
        : m_stream(device)
    {
    }

    QVariantMap readDocument() { return readMap(0); }

private:
    // Smallest stored forms: a string is its 32-bit length, a variant its type
    // and null flag.
    static constexpr qint64 minimumStringSize = 4;
    static constexpr qint64 minimumVariantSize = 5;

    [[noreturn]] void fail(const QString& reason)
    {
        const QString text = QStringLiteral("Provided data does not represent a model data stream.\n%1 at byte %2")
                                 .arg(reason)
                                 .arg(m_stream.device()->pos());
        throw error::exception(text.toUtf8().constData(), false);
    }

    void checkStatus()
    {
        if (m_stream.status() != QDataStream::Ok)
            fail(QStringLiteral("truncated or corrupt data"));
    }

    quint32 readCount(qint64 minimumItemSize)
    {
        quint32 count = 0;
        m_stream >> count;
        checkStatus();
        // Only a random-access device knows how many bytes are left.
        const QIODevice* device = m_stream.device();
        if (!device->isSequential() && count > device->bytesAvailable() / minimumItemSize)
            fail(QStringLiteral("a count of %1 entries exceeds the data").arg(count));
        return count;
    }

    void checkDepth(int depth)
    {
        if (depth > Binary::maximumDepth)
            fail(QStringLiteral("values nested deeper than %1 levels").arg(Binary::maximumDepth));
    }

    QString readString()
    {
        QString text;
        m_stream >> text;
        checkStatus();
        return text;
    }

    QVariantMap readMap(int depth)
    {
        checkDepth(depth);
        QVariantMap map;
        const quint32 count = readCount(minimumStringSize + minimumVariantSize);
        for (quint32 i = 0; i < count; ++i) {
            const QString key = readString();
            map.insert(key, readVariant(depth));
        }
        return map;
    }

    QVariantList readList(int depth)
    {
        checkDepth(depth);
        QVariantList list;
        const quint32 count = readCount(minimumVariantSize);
        for (quint32 i = 0; i < count; ++i)
            list.append(readVariant(depth));
        return list;
    }

    QStringList readStringList()
    {
        QStringList list;
        const quint32 count = readCount(minimumStringSize);
        for (quint32 i = 0; i < count; ++i)
            list.append(readString());
        return list;
    }

    int readTypeId()
    {
        quint32 typeId = 0;
        qint8 isNull = 0;
        m_stream >> typeId >> isNull;
        checkStatus();
        if (typeId != QMetaType::User) {
            // Qt names the program's own types; a bare number past the built-in
            // ones is no type this process knows unless it registered one there.
            if (typeId > QMetaType::User && !QMetaType::isRegistered(static_cast<int>(typeId)))
                fail(QStringLiteral("unknown type id %1").arg(typeId));
            return static_cast<int>(typeId);
        }
        QByteArray name;
        m_stream >> name;
        checkStatus();
        const int userType = QMetaType::type(name.constData());
        if (userType == QMetaType::UnknownType)
            fail(QStringLiteral("unknown type %1").arg(QString::fromLatin1(name.constData())));
        return userType;
    }

    // Value types the model keeps, whose stored form has no count of its own.
    static bool isPlainType(int typeId)
    {
        switch (typeId) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::QChar:
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
        case QMetaType::QUrl:
        case QMetaType::QUuid:
        case QMetaType::QColor:
        case QMetaType::QPoint:
        case QMetaType::QPointF:
        case QMetaType::QSize:
        case QMetaType::QSizeF:
        case QMetaType::QRect:
        case QMetaType::QRectF:
            return true;
        default:
            // The program's own types stream through their registered operators.
            return typeId >= QMetaType::User;
        }
    }

    QVariant readVariant(int depth)
    {
        const int typeId = readTypeId();
        switch (typeId) {
        case QMetaType::UnknownType:
            return QVariant();
        case QMetaType::QVariantMap:
            return readMap(depth + 1);
        case QMetaType::QVariantList:
            return readList(depth + 1);
        case QMetaType::QStringList:
            return readStringList();
        default:
            break;
        }
        if (!isPlainType(typeId))
            fail(QStringLiteral("values of type %1 are not stored")
                     .arg(QString::fromLatin1(QMetaType::typeName(typeId))));
        QVariant value(typeId, nullptr);
        try {
            if (!QMetaType::load(m_stream, typeId, value.data()))
                fail(QStringLiteral("type %1 can not be read").arg(QString::fromLatin1(QMetaType::typeName(typeId))));
        } catch (const error::exception&) {
            throw;
        } catch (const std::exception& e) {
            fail(QString::fromStdString(e.what()));
        }
        checkStatus();
        return value;
    }

    QDataStream m_stream;
};

// Qt writes a type it cannot stream as a bare type tag, so the stream would be
// unreadable; such values are refused before anything is written.
void checkStreamable(const QString& key, const QVariant& value)
{
    if (value.userType() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
            checkStreamable(entry.key(), entry.value());
    } else if (value.userType() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList())
            checkStreamable(key, item);
    } else if (value.userType() >= QMetaType::User) {
        QByteArray probe;
        QDataStream stream(&probe, QIODevice::WriteOnly);
        if (!QMetaType::save(stream, value.userType(), value.constData())) {
            throw error::exception(
                ("Plain value '" + key + "' of type " + value.typeName() + " can not be written to a data stream.")
                    .toUtf8()
                    .constData(),
                false);
        }
    }
}

} // namespace

QVariantMap Binary::deserialize(QIODevice* device) const
{
    return StreamReader(device).readDocument();
}

void Binary::serialize(const QVariantMap& map, QIODevice* device) const
{
    checkStreamable(QString(), map);
    QDataStream stream(device);
    stream << map;
    if (stream.status() != QDataStream::Ok)
        throw error::exception(("Could not write the document: " + device->errorString()).toUtf8().constData(), false);
}

} // namespace toolbox::qt::model::serializer
