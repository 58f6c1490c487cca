/*
 * Turns raw RGB samples into a JPEG-compressed image XObject and an image element that refers to
 * it. The creating call checks its arguments, takes the target document and the quality from the
 * filter parameters, compresses the samples with Qt and stores the result through MuPDF. The
 * document is known only from the filter's decodeParms, so these are required even when they name
 * no quality.
 */
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/JpegImage.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/FixedMatrix.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/HostDocument.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace acrohost::api {
namespace {

// Quality 100 at QFactor 0 and ten less for every 0.15 more: the editor's
// usual 0.15 is quality 90.
int jpegQuality(double qFactor)
{
    // QFactor 0.3 gives 80; 1.5 and a little above reach 0, where the clamp holds the result, and
    // negative factors stay at 100.
    return std::clamp(int(std::lround(100 - qFactor * 200 / 3)), 0, 100);
}

// Where and how the image is stored, from its one DCTDecode filter: the
// document of the filter's parameters, at the quality their QFactor asks for
// (the writer's default without one).
struct Storage
{
    // Not owned; the document the XObject is added to.
    HostDocument* document;
    // From 0 to 100, or -1 for the default of QImageWriter.
    int quality;
};

Storage storageOf(const PDEFilterArray* filters)
{
    // The count is checked first, so spec[0] is read only when there is exactly one filter.
    if (!filters || filters->numFilters != 1 ||
        std::string(hostState().atoms.text(filters->spec[0].name)) != "DCTDecode")
        throw Failure("The host stores images with the one filter DCTDecode.");
    const CosTarget parameters = resolveCos(filters->spec[0].decodeParms);
    // A null decodeParms resolves to no document, which leaves nowhere to store the image.
    if (!parameters.document)
        throw Failure("The image's filter parameters must name the document it goes to.");
    requireType(parameters, CosDict, "The filter parameters");
    pdf_obj* dictionary = resolvedValue(parameters);
    const int quality = mupdf::guarded([&](fz_context* ctx) {
        pdf_obj* qFactor = pdf_dict_gets(ctx, dictionary, "QFactor");
        // A missing QFactor comes back as null, which is not a number, and so falls to -1 like an
        // entry of the wrong type.
        return pdf_is_number(ctx, qFactor) ? jpegQuality(pdf_to_real(ctx, qFactor)) : -1;
    });
    return {parameters.document, quality};
}

QByteArray jpegOf(const ASUns8* samples, int width, int height, int quality)
{
    // The row length is passed because QImage otherwise expects rows padded to 4 bytes: 5 pixels
    // take 15 bytes here, not 16. The image only refers to the samples, which must stay valid
    // until the writer is done.
    const QImage image(samples, width, height, width * 3, QImage::Format_RGB888);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(quality);
    if (!writer.write(image))
        throw Failure("The image could not be compressed: " + writer.errorString().toStdString());
    return jpeg;
}

} // namespace

// The host makes DeviceRGB image XObjects of 8-bit samples, which it
// compresses with the DCT filter at once.
PDEImage PDEImageCreate(const PDEImageAttrs* attrs, ASUns32 attrsSize, const ASFixedMatrix* matrix, ASUns32 flags,
                        PDEColorSpace colorSpace, const PDEColorValueRec*, const PDEFilterArray* filters, ASStm dataStm,
                        const ASUns8* data, ASUns32 encodedLen)
{
    // Comes before the fields are read, since a record of another size would not have this layout.
    if (!attrs || attrsSize != sizeof(PDEImageAttrs))
        throw Failure("The image attributes need a record of " + std::to_string(sizeof(PDEImageAttrs)) + " bytes.");
    if (!(attrs->flags & kPDEImageExternal))
        throw Failure("The host makes image XObjects only.");
    if (hostState().pde.get<PdeColorSpace>(colorSpace, kPDEColorSpace).family != "DeviceRGB" ||
        attrs->bitsPerComponent != 8)
        throw Failure("The host makes DeviceRGB images of 8 bits per component only.");
    if (flags != 0 || dataStm)
        throw Failure("The host takes an image's samples as bytes not yet encoded.");
    if (!matrix)
        throw Failure("An image needs its matrix.");
    const std::int64_t width = attrs->width;
    const std::int64_t height = attrs->height;
    if (width <= 0 || height <= 0 || width * height * 3 > std::numeric_limits<int>::max())
        throw Failure("The host makes images of a width and a height of at most 2^31 - 1 bytes.");
    // The length must match exactly, with no padding between rows: 100 x 50 pixels need 15000
    // bytes.
    if (!data || encodedLen != width * height * 3)
        throw Failure("The image data are not width x height pixels of 3 bytes.");
    // Settled before compressing, so an unsupported filter fails without that work and without
    // touching the document.
    const Storage storage = storageOf(filters);

    const QByteArray jpeg = jpegOf(data, int(width), int(height), storage.quality);
    const mupdf::ObjHandle stored = mupdf::makeJpegImage(storage.document->pdf(), jpeg, QByteArray());
    if (!stored)
        throw Failure("The image could not be stored.");
    auto image = std::make_unique<PdeImage>();
    image->attrs = *attrs;
    image->matrix = fromFixed(*matrix);
    // The element refers to the stored XObject through a Cos handle, which PDEImageGetCosObj later
    // hands out.
    image->xobject = cosHandle(*storage.document, stored.get());
    return hostState().pde.add(std::move(image));
}

// An image read from a content has no XObject of the host's making: the null object.
void PDEImageGetCosObj(PDEImage image, CosObj* cosObj)
{
    const PdeImage& found = hostState().pde.get<PdeImage>(image, kPDEImage);
    if (!cosObj)
        throw Failure("No place for the image's Cos object.");
    *cosObj = found.xobject;
}

} // namespace acrohost::api
