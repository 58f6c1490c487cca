/*
 * Wraps a JPEG as a PDF image object without decoding its pixels. makeJpegImage has libjpeg read
 * the header, derives the colour space and dictionary entries from it, and stores the bytes
 * unchanged under DCTDecode. An unreadable header, or a component count or depth it does not
 * accept, gives an empty handle, whereas a MuPDF failure while the image is built throws.
 */
#include "PDF/MuPDF/JpegImage.h"

#include "PDF/MuPDF/Converter.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/Objects/ColorUtility.h"

#include <mupdf/pdf.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace mupdf {
namespace {

struct JpegHeader
{
    int width;
    int height;
    int components;
    int bitsPerComponent;
    // True when the samples are stored as YCbCr or YCCK and need converting back on decoding.
    bool colorTransform;
};

struct ErrorManager
{
    // Has to stay the first member: failJpeg casts libjpeg's pointer to it into a pointer to the
    // whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Must not return. libjpeg's standard handler would end the process, so this one jumps back into
// readJpegHeader.
void failJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr)
{
}

// Plain C: libjpeg reports errors by longjmp, so nothing here has a destructor.
bool readJpegHeader(const unsigned char* data, unsigned long size, JpegHeader* header)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failJpeg;
    errors.base.output_message = ignoreMessage;
    // The jump point is set before the first libjpeg call that can fail; a later error arrives
    // here with a nonzero value.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    header->width = int(info.image_width);
    header->height = int(info.image_height);
    header->components = info.num_components;
    header->bitsPerComponent = info.data_precision;
    header->colorTransform = info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_YCCK;
    jpeg_destroy_decompress(&info);
    return true;
}

pdf::ColorSpacePtr deviceSpace(int components)
{
    switch (components) {
    case 1:
        return pdf::ColorUtility::csDeviceGray();
    case 3:
        return pdf::ColorUtility::csDeviceRGB();
    // Stands for four components, since makeJpegImage has turned away other counts by now.
    default:
        return pdf::ColorUtility::csDeviceCMYK();
    }
}

} // namespace

ObjHandle makeJpegImage(pdf_document* target, const QByteArray& jpeg, const QByteArray& iccProfile)
{
    JpegHeader header{};
    if (jpeg.isEmpty() ||
        !readJpegHeader(reinterpret_cast<const unsigned char*>(jpeg.constData()), (unsigned long)jpeg.size(), &header))
        return {};
    const int bits = header.bitsPerComponent;
    // These are the depths PDF allows for an image, so a 12-bit JPEG is refused.
    if ((header.components != 1 && header.components != 3 && header.components != 4) ||
        (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16))
        return {};

    pdf::ColorSpacePtr space = deviceSpace(header.components);
    if (!iccProfile.isEmpty())
        space = pdf::ColorUtility::csICCBased(QVariantMap{{"N", header.components}}, space, iccProfile);
    ObjHandle spaceObject = converter::convertColorSpace(target, space);
    // The handle stays outside the guarded body, which may not own destructors; the image
    // dictionary takes its own reference.
    pdf_obj* spaceLink = spaceObject.get();

    return ObjHandle(guarded([&](fz_context* ctx) {
        fz_buffer* data = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                                         size_t(jpeg.size()));
        pdf_obj* dictionary = nullptr;
        pdf_obj* image = nullptr;
        fz_var(dictionary);
        fz_var(image);
        fz_try(ctx) {
            dictionary = pdf_new_dict(ctx, target, 10);
            pdf_dict_put(ctx, dictionary, PDF_NAME(Type), PDF_NAME(XObject));
            pdf_dict_put(ctx, dictionary, PDF_NAME(Subtype), PDF_NAME(Image));
            pdf_dict_put_int(ctx, dictionary, PDF_NAME(Width), header.width);
            pdf_dict_put_int(ctx, dictionary, PDF_NAME(Height), header.height);
            pdf_dict_put(ctx, dictionary, PDF_NAME(ColorSpace), spaceLink);
            // Inverts all four channels, since CMYK JPEGs commonly store ink inverted: with 8
            // bits, a sample of 255 becomes 0 (no ink) and 0 becomes 1 (full ink).
            if (header.components == 4) {
                pdf_obj* decode = pdf_dict_put_array(ctx, dictionary, PDF_NAME(Decode), 8);
                for (int i = 0; i < 4; ++i) {
                    pdf_array_push_int(ctx, decode, 1);
                    pdf_array_push_int(ctx, decode, 0);
                }
            }
            pdf_dict_put_int(ctx, dictionary, PDF_NAME(BitsPerComponent), header.bitsPerComponent);
            pdf_dict_put(ctx, dictionary, PDF_NAME(Filter), PDF_NAME(DCTDecode));
            // For three components DCTDecode assumes YCbCr by default, which would distort samples
            // stored as plain RGB, so the conversion is switched off explicitly.
            if (!header.colorTransform) {
                pdf_obj* parameters = pdf_dict_put_dict(ctx, dictionary, PDF_NAME(DecodeParms), 1);
                pdf_dict_put_int(ctx, parameters, PDF_NAME(ColorTransform), 0);
            }
            // The final 1 marks the data as already encoded, in keeping with the /Filter entry.
            image = pdf_add_stream(ctx, target, data, dictionary, 1);
        }
        fz_always(ctx) {
            pdf_drop_obj(ctx, dictionary);
            fz_drop_buffer(ctx, data);
        }
        fz_catch(ctx)
            fz_rethrow(ctx);
        return image;
    }));
}

} // namespace mupdf
