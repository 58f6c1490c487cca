#pragma once

#include <QByteArray>

namespace aux {

// How many random characters a random name has between its prefix and suffix.
constexpr int randomPartLength = 6;

// The prefix, then random letters and digits, then the suffix: a name that
// nobody else can have taken in advance.
QByteArray randomName(const QByteArray& prefix, const QByteArray& suffix = {});

// True when the name is one randomName gives for the prefix and suffix.
bool isRandomName(const QByteArray& name, const QByteArray& prefix, const QByteArray& suffix = {});

} // namespace aux
