#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

// How a step's request, reports and result travel between the program and its
// steps helper: each one value written with QDataStream, the standard
// containers it holds as QDataStream has Qt's.

// What a step kind without a request, reports or a result has of them.
struct NoData
{ };

inline QDataStream& operator<<(QDataStream& stream, const NoData&)
{
    return stream;
}

inline QDataStream& operator>>(QDataStream& stream, NoData&)
{
    return stream;
}

template <class T>
QDataStream& operator<<(QDataStream& stream, const std::vector<T>& values)
{
    stream << quint32(values.size());
    for (const T& value : values)
        stream << value;
    return stream;
}

template <class T>
QDataStream& operator>>(QDataStream& stream, std::vector<T>& values)
{
    quint32 size = 0;
    stream >> size;
    values.clear();
    for (quint32 i = 0; i < size && stream.status() == QDataStream::Ok; ++i) {
        T value;
        stream >> value;
        values.push_back(std::move(value));
    }
    return stream;
}

template <class T>
QDataStream& operator<<(QDataStream& stream, const std::optional<T>& value)
{
    stream << bool(value);
    if (value)
        stream << *value;
    return stream;
}

template <class T>
QDataStream& operator>>(QDataStream& stream, std::optional<T>& value)
{
    bool given = false;
    stream >> given;
    value.reset();
    if (given) {
        T read;
        stream >> read;
        value = std::move(read);
    }
    return stream;
}

// The alternative's place, then its value.
template <class... T>
QDataStream& operator<<(QDataStream& stream, const std::variant<T...>& value)
{
    stream << quint8(value.index());
    std::visit([&stream](const auto& alternative) { stream << alternative; }, value);
    return stream;
}

namespace stepData {

template <class Variant, std::size_t... Index>
void readAlternative(QDataStream& stream, Variant& value, quint8 index, std::index_sequence<Index...>)
{
    const bool known = ((index == Index ? (stream >> value.template emplace<Index>(), true) : false) || ...);
    if (!known)
        stream.setStatus(QDataStream::ReadCorruptData);
}

} // namespace stepData

template <class... T>
QDataStream& operator>>(QDataStream& stream, std::variant<T...>& value)
{
    quint8 index = 0;
    stream >> index;
    stepData::readAlternative(stream, value, index, std::index_sequence_for<T...>());
    return stream;
}

// What a message that hands a step holds: the step's kind and its request.
struct StepHanded
{
    QByteArray kind;
    QByteArray request;
};

inline QDataStream& operator<<(QDataStream& stream, const StepHanded& handed)
{
    return stream << handed.kind << handed.request;
}

inline QDataStream& operator>>(QDataStream& stream, StepHanded& handed)
{
    return stream >> handed.kind >> handed.request;
}

// The value as it travels.
template <class T>
QByteArray stepBytes(const T& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << value;
    return bytes;
}

// The value the bytes hold; nothing when they hold no whole value of the type.
template <class T>
std::optional<T> fromStepBytes(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    T value;
    stream >> value;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return value;
}
