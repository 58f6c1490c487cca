#pragma once

#include <QString>
#include <QUrl>

namespace aux {

// Makes the local encoding, through which Qt turns file names and process
// arguments into text and back, UTF-8 that keeps every byte: a byte that is
// no part of valid UTF-8 (a Latin-1 name from an old client) becomes the
// private character U+EF00 + byte in the text, and that byte again in the
// name. Call first thing in the program, before anything is decoded, and only
// where the local encoding is UTF-8.
void keepFileNameBytes();

// The local file a file URL names, by the bytes of its path, which need not
// be valid UTF-8; empty for any other URL.
QString localPathOfUrl(const QUrl& url);

} // namespace aux
