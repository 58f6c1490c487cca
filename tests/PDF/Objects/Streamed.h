#pragma once

#include <QByteArray>
#include <QDataStream>

namespace pdf::test {

// The values written one after the other to a fresh data stream with Qt's defaults.
template <typename... Values>
QByteArray streamed(const Values&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

} // namespace pdf::test
