#pragma once

#include <QByteArray>

#include <string>

namespace mupdf {

// The SHA-256 digest of the bytes, to key what an output already holds by what
// it writes. MuPDF's own, at about twice the speed of Qt's.
QByteArray sha256(const std::string& bytes);

} // namespace mupdf
