/*
 * Builds and recognises names with a random middle part, both from the same character table.
 */
#include "basics/RandomName.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

namespace aux {

namespace {

constexpr char characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

} // namespace

QByteArray randomName(const QByteArray& prefix, const QByteArray& suffix)
{
    QByteArray name = prefix;
    // The table's size includes its closing null, hence the one taken off: indexes run from 0 to
    // 61.
    for (int i = 0; i < randomPartLength; ++i)
        name += characters[QRandomGenerator::global()->bounded(int(sizeof(characters) - 1))];
    return name + suffix;
}

bool isRandomName(const QByteArray& name, const QByteArray& prefix, const QByteArray& suffix)
{
    // The exact length keeps prefix and suffix from overlapping.
    if (name.size() != prefix.size() + randomPartLength + suffix.size() || !name.startsWith(prefix) ||
        !name.endsWith(suffix))
        return false;
    const QByteArray random = name.mid(prefix.size(), randomPartLength);
    // strchr also finds the closing null, so a null byte needs its own test.
    return std::all_of(random.begin(), random.end(), [](char c) { return std::strchr(characters, c) && c != '\0'; });
}

} // namespace aux
