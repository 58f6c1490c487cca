/*
 * Reads a document's descriptive data, starting at the trailer: single entries of the Info
 * dictionary as text, and the catalog's Metadata stream as bytes. MuPDF's lookups accept a null
 * object and return null, so a missing dictionary falls through to an empty result without checks
 * of its own.
 */
#include "PDF/MuPDF/DocumentMetadata.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Handle.h"

#include <mupdf/pdf.h>

namespace mupdf {

std::string infoValue(pdf_document* document, const char* key)
{
    // Carries the finding out of the guarded call; text is borrowed from MuPDF's object and copied
    // into a string at the end.
    struct Value
    {
        const char* text;
        int isNumber;
        float number;
    };
    const Value value = guarded([&](fz_context* ctx) {
        pdf_obj* info = pdf_dict_get(ctx, pdf_trailer(ctx, document), PDF_NAME(Info));
        pdf_obj* entry = pdf_dict_gets(ctx, info, key);
        if (pdf_is_string(ctx, entry))
            return Value{pdf_to_text_string(ctx, entry), 0, 0};
        if (pdf_is_name(ctx, entry))
            return Value{pdf_to_name(ctx, entry), 0, 0};
        if (pdf_is_int(ctx, entry))
            return Value{nullptr, 1, static_cast<float>(pdf_to_int(ctx, entry))};
        if (pdf_is_real(ctx, entry))
            return Value{nullptr, 1, pdf_to_real(ctx, entry)};
        // Other types, such as arrays, count as no value.
        return Value{nullptr, 0, 0};
    });
    if (value.isNumber)
        return QByteArray::number(value.number).toStdString();
    return value.text ? std::string(value.text) : std::string();
}

void readXMPData(pdf_document* document, QByteArray& out)
{
    // Cleared first, so out is also empty when loading the stream throws.
    out.clear();
    Handle<fz_buffer> buffer(guarded([&](fz_context* ctx) -> fz_buffer* {
        pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, document), PDF_NAME(Root));
        pdf_obj* metadata = pdf_dict_get(ctx, root, PDF_NAME(Metadata));
        return pdf_is_stream(ctx, metadata) ? pdf_load_stream(ctx, metadata) : nullptr;
    }));
    if (!buffer)
        return;
    unsigned char* data = nullptr;
    const size_t length = guarded([&](fz_context* ctx) { return fz_buffer_storage(ctx, buffer.get(), &data); });
    // Copies the bytes, since data belongs to the buffer, which is released on return.
    out = QByteArray(reinterpret_cast<const char*>(data), int(length));
}

} // namespace mupdf
