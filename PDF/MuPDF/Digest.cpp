/*
 * Computes a SHA-256 digest with MuPDF's routines, which need no context, and returns 32 raw
 * bytes, not hex text.
 */
#include "PDF/MuPDF/Digest.h"

#include <mupdf/fitz.h>

namespace mupdf {

QByteArray sha256(const std::string& bytes)
{
    fz_sha256 state;
    fz_sha256_init(&state);
    fz_sha256_update(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    QByteArray digest(32, '\0');
    fz_sha256_final(&state, reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

} // namespace mupdf
