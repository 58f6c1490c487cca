/*
 * Converts values between QVariant trees and protobuf messages, in both directions. toPipeVariant
 * and fromPipeVariant are the hubs: they branch by type and recurse through lists, maps, streams
 * and references, and the colour functions use them for the colour space. A variant message
 * carries a type tag beside its payload, and the tag alone decides what is read back. An
 * unsupported value anywhere in a tree throws out of the whole conversion.
 */
#include "PDF/Acrobat/PipeValues.h"

#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"

#include <QStringList>

#include <limits>
#include <stdexcept>
#include <string>

namespace acrobat {

namespace {

[[noreturn]] void refuse()
{
    throw std::runtime_error("Unsupported QVariant type");
}

// fromPipeVariant picks the payload by this tag; Null needs nothing more.
fvpipe::Variant typed(fvpipe::Variant::eType type)
{
    fvpipe::Variant result;
    result.set_type(type);
    return result;
}

// Booleans come here too, so true travels as 1 and reads back as the int 1, not as a bool.
fvpipe::Variant int32(const QVariant& value)
{
    fvpipe::Variant result = typed(fvpipe::Variant::Int32);
    result.set_int32(value.toInt());
    return result;
}

// Unsigned and 64-bit integers go only when they fit.
bool fitsInt32(const QVariant& value)
{
    // A signed value needs its own test: read as unsigned, -1 would become 18446744073709551615
    // and be refused although it fits.
    if (value.userType() == QMetaType::LongLong) {
        const qlonglong integer = value.toLongLong();
        return integer >= std::numeric_limits<std::int32_t>::min() &&
               integer <= std::numeric_limits<std::int32_t>::max();
    }
    // Only unsigned types get here, so the upper bound is enough: 2147483647 passes and 2147483648
    // does not.
    return value.toULongLong() <= qulonglong(std::numeric_limits<std::int32_t>::max());
}

// Keeps the element order. An empty list never touches the payload, and fromPipeVariant reads the
// missing one as an empty list again.
fvpipe::Variant list(const QVariantList& values)
{
    fvpipe::Variant result = typed(fvpipe::Variant::List);
    for (const QVariant& value : values)
        *result.mutable_list()->add_values() = toPipeVariant(value);
    return result;
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The explicit size keeps text after an embedded zero byte, where a plain C string would end.
QString fromUtf8(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), int(bytes.size()));
}

} // namespace

fvpipe::Variant toPipeVariant(const QVariant& value)
{
    if (value.isNull())
        return typed(fvpipe::Variant::Null);

    // The ids of the application's own pointer types are known only at run time, so they are
    // compared with if and cannot be case labels below.
    const int type = value.userType();
    if (type == qMetaTypeId<pdf::StreamPtr>()) {
        // A variant can be non-null and still hold an empty pointer; that one travels as Null,
        // like an empty variant.
        const pdf::StreamPtr stream = value.value<pdf::StreamPtr>();
        if (!stream)
            return typed(fvpipe::Variant::Null);
        fvpipe::Variant result = typed(fvpipe::Variant::Stream);
        *result.mutable_stream() = toPipeStream(stream);
        return result;
    }
    if (type == qMetaTypeId<pdf::NamePtr>()) {
        const pdf::NamePtr name = value.value<pdf::NamePtr>();
        if (!name)
            return typed(fvpipe::Variant::Null);
        fvpipe::Variant result = typed(fvpipe::Variant::PdfName);
        // Text and names share the string payload; only the tag tells them apart.
        result.set_string(name->str());
        return result;
    }
    if (type == qMetaTypeId<pdf::ReferencePtr>()) {
        const pdf::ReferencePtr reference = value.value<pdf::ReferencePtr>();
        if (!reference)
            return typed(fvpipe::Variant::Null);
        fvpipe::Variant result = typed(fvpipe::Variant::Reference);
        *result.mutable_reference() = toPipeVariant(reference->value());
        return result;
    }

    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::QChar:
        return int32(value);
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        if (!fitsInt32(value))
            refuse();
        return int32(value);
    case QMetaType::Double:
    case QMetaType::Float: {
        fvpipe::Variant result = typed(fvpipe::Variant::Double);
        result.set_double_(value.toDouble());
        return result;
    }
    case QMetaType::QVariantMap: {
        fvpipe::Variant result = typed(fvpipe::Variant::Map);
        *result.mutable_map() = toPipeMap(value.toMap());
        return result;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        // A string list is turned into a list of string variants first, so it reads back as a
        // QVariantList of strings.
        return list(value.toList());
    case QMetaType::QString: {
        fvpipe::Variant result = typed(fvpipe::Variant::String);
        result.set_string(utf8(value.toString()));
        return result;
    }
    default:
        refuse();
    }
}

fvpipe::Stream toPipeStream(const pdf::StreamPtr& stream)
{
    fvpipe::Stream result;
    result.set_stream(stream->data().constData(), std::size_t(stream->data().size()));
    *result.mutable_dictionary() = toPipeMap(stream->dictionary());
    return result;
}

fvpipe::VariantMap toPipeMap(const QVariantMap& map)
{
    fvpipe::VariantMap result;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
        (*result.mutable_data())[utf8(entry.key())] = toPipeVariant(entry.value());
    return result;
}

fvpipe::Variant toPipeColorSpace(const pdf::ColorSpacePtr& space)
{
    return toPipeVariant(space->data());
}

fvpipe::Color toPipeColor(const pdf::ColorPtr& color)
{
    fvpipe::Color result;
    *result.mutable_space() = toPipeColorSpace(color->colorSpace());
    // Every float has an exact double, so widening here and narrowing in fromPipeColor give back
    // the same component.
    for (const float component : color->components())
        result.add_components(double(component));
    return result;
}

QVariant fromPipeVariant(const fvpipe::Variant& value)
{
    switch (value.type()) {
    case fvpipe::Variant::Null:
        return {};
    case fvpipe::Variant::Bool:
        return QVariant(value.bool_());
    case fvpipe::Variant::Int32:
        return QVariant(int(value.int32()));
    case fvpipe::Variant::Double:
        return QVariant(value.double_());
    case fvpipe::Variant::String:
        return QVariant(fromUtf8(value.string()));
    case fvpipe::Variant::PdfName:
        return pdf::Name::variant(pdf::Name(value.string()));
    case fvpipe::Variant::List: {
        QVariantList result;
        for (const fvpipe::Variant& element : value.list().values())
            result.append(fromPipeVariant(element));
        return result;
    }
    case fvpipe::Variant::Map:
        return fromPipeMap(value.map());
    case fvpipe::Variant::Stream:
        return QVariant::fromValue(fromPipeStream(value.stream()));
    case fvpipe::Variant::Reference:
        return pdf::Reference::variant(fromPipeVariant(value.reference()));
    }
    // The switch has no default: a tag without a case ends up here, and its number goes into the
    // message.
    throw std::runtime_error("Unsupported fvpipe::Variant type '" + std::to_string(int(value.type())) + "'");
}

// QByteArray copies the bytes, so the stream stays valid after the message is gone.
pdf::StreamPtr fromPipeStream(const fvpipe::Stream& stream)
{
    const std::string& bytes = stream.stream();
    return std::make_shared<pdf::Stream>(QByteArray(bytes.data(), int(bytes.size())), fromPipeMap(stream.dictionary()));
}

// A protobuf map has no fixed order; QVariantMap sorts by key, so the result does not depend on
// it.
QVariantMap fromPipeMap(const fvpipe::VariantMap& map)
{
    QVariantMap result;
    for (const auto& [key, value] : map.data())
        result.insert(fromUtf8(key), fromPipeVariant(value));
    return result;
}

pdf::ColorSpacePtr fromPipeColorSpace(const fvpipe::Variant& space)
{
    return std::make_shared<pdf::ColorSpace>(fromPipeVariant(space));
}

pdf::ColorPtr fromPipeColor(const fvpipe::Color& color)
{
    std::vector<float> components;
    components.reserve(std::size_t(color.components_size()));
    for (const double component : color.components())
        components.push_back(float(component));
    return std::make_shared<pdf::Color>(fromPipeColorSpace(color.space()), std::move(components));
}

} // namespace acrobat
