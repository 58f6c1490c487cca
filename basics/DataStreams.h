#pragma once

#include <QDataStream>
#include <QtGlobal>

#include <chrono>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// QDataStream operators for the standard containers, as QDataStream has Qt's,
// for durations, and for a struct that lists its fields once, in the order
// they are written, for a const struct and for one to read into alike:
//
//     struct SourcePutBack
//     {
//         QByteArray name;
//         FileState state;
//
//         static constexpr auto fields = [](auto& s) { return std::tie(s.name, s.state); };
//     };
//
// Qt writes an enumeration as its underlying type: changing that type changes
// the bytes.

namespace dataStreams {

template <class T, class = void>
struct HasFields : std::false_type
{
};

template <class T>
struct HasFields<T, std::void_t<decltype(T::fields(std::declval<T&>()))>> : std::true_type
{
};

template <class Variant, std::size_t... Index>
void readAlternative(QDataStream& stream, Variant& value, quint8 index, std::index_sequence<Index...>)
{
    const bool known = ((index == Index ? (stream >> value.template emplace<Index>(), true) : false) || ...);
    if (!known)
        stream.setStatus(QDataStream::ReadCorruptData);
}

} // namespace dataStreams

template <class T>
std::enable_if_t<dataStreams::HasFields<T>::value, QDataStream&> operator<<(QDataStream& stream, const T& value)
{
    std::apply([&](const auto&... field) { ((stream << field), ...); }, T::fields(value));
    return stream;
}

template <class T>
std::enable_if_t<dataStreams::HasFields<T>::value, QDataStream&> operator>>(QDataStream& stream, T& value)
{
    std::apply([&](auto&... field) { ((stream >> field), ...); }, T::fields(value));
    return stream;
}

// The count of the duration's unit.
template <class Rep, class Period>
QDataStream& operator<<(QDataStream& stream, const std::chrono::duration<Rep, Period>& duration)
{
    return stream << qint64(duration.count());
}

template <class Rep, class Period>
QDataStream& operator>>(QDataStream& stream, std::chrono::duration<Rep, Period>& duration)
{
    qint64 count = 0;
    stream >> count;
    duration = std::chrono::duration<Rep, Period>(count);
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

template <class... T>
QDataStream& operator>>(QDataStream& stream, std::variant<T...>& value)
{
    quint8 index = 0;
    stream >> index;
    dataStreams::readAlternative(stream, value, index, std::index_sequence_for<T...>());
    return stream;
}
