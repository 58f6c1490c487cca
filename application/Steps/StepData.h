#pragma once

#include "basics/DataStreams.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <optional>
#include <tuple>

// How a step's request, reports and result travel between the program and its
// steps helper: each one value written with QDataStream, the structs it holds
// field by field and the standard containers as QDataStream has Qt's
// (basics/DataStreams.h).

// What a step kind without a request, reports or a result has of them.
struct NoData
{
    static constexpr auto fields = [](auto&) { return std::tie(); };
};

// What a message that hands a step holds: the step's kind and its request.
struct StepHanded
{
    QByteArray kind;
    QByteArray request;

    static constexpr auto fields = [](auto& s) { return std::tie(s.kind, s.request); };
};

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
