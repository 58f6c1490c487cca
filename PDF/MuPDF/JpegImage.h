#pragma once

#include "PDF/MuPDF/Handle.h"

#include <QByteArray>

namespace mupdf {

// An image XObject of the output document holding the JPEG bytes unchanged
// (/Filter /DCTDecode): DeviceGray, DeviceRGB or DeviceCMYK by component
// count (CMYK with the inverted /Decode of such files), or ICCBased over the
// profile when one is given. Empty when the bytes are no JPEG this handles.
ObjHandle makeJpegImage(pdf_document* target, const QByteArray& jpeg, const QByteArray& iccProfile);

} // namespace mupdf
