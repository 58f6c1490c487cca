#include "basics/NumberedName.h"

#include <climits>

namespace aux {

namespace {

// The first `length` bytes, fewer where a character would be cut in two.
QByteArray cutAtCharacter(const QByteArray& text, int length)
{
    if (text.size() <= length)
        return text;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80)
        --length;
    return text.left(length);
}

} // namespace

QByteArray numberedName(const QByteArray& name, int n)
{
    const int dot = name.lastIndexOf('.');
    // A hidden name's dot starts no extension, nor does one too long to keep.
    const bool hasExtension = dot > 0 && NAME_MAX - (name.size() - dot) >= NAME_MAX / 2;
    const QByteArray stem = hasExtension ? name.left(dot) : name;
    const QByteArray ending =
        (n == 0 ? QByteArray() : ' ' + QByteArray::number(n)) + (hasExtension ? name.mid(dot) : QByteArray());
    return cutAtCharacter(stem, NAME_MAX - ending.size()) + ending;
}

} // namespace aux
