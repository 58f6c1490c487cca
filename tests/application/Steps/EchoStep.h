#pragma once

#include "application/Steps/ServedStep.h"

#include <QDataStream>
#include <QString>

#include <string_view>

namespace folvane::test {

// The kind the step tests hand: a text back for a text. Its report and its
// result are types of their own, so that one cannot pass for the other.
struct Echo
{
    static constexpr std::string_view name = "echo";
    struct Request
    {
        QString text;
    };
    struct Report
    {
        qint32 done = 0;
    };
    struct Result
    {
        QString text;
    };
    static Result serve(ServedStep<Echo>& step, const Request& request);
};

inline QDataStream& operator<<(QDataStream& stream, const Echo::Request& request)
{
    return stream << request.text;
}

inline QDataStream& operator>>(QDataStream& stream, Echo::Request& request)
{
    return stream >> request.text;
}

inline QDataStream& operator<<(QDataStream& stream, const Echo::Report& report)
{
    return stream << report.done;
}

inline QDataStream& operator>>(QDataStream& stream, Echo::Report& report)
{
    return stream >> report.done;
}

inline QDataStream& operator<<(QDataStream& stream, const Echo::Result& result)
{
    return stream << result.text;
}

inline QDataStream& operator>>(QDataStream& stream, Echo::Result& result)
{
    return stream >> result.text;
}

} // namespace folvane::test
