/*
 * Reads values out of PDF files through MuPDF so that tests can compare them as plain Qt and
 * standard types, and runs outside programs. The MuPDF calls go through guarded, which hands each
 * lambda the context to use. Page content is found by looking up the page's dictionary entry and
 * then decoding the stream it names.
 */
#include "tests/PDF/MuPDF/OutputReading.h"

#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <QProcess>

namespace mupdf::test {

QByteArray streamData(pdf_obj* stream)
{
    fz_buffer* buffer = guarded([&](fz_context* ctx) { return pdf_load_stream(ctx, stream); });
    unsigned char* data = nullptr;
    const size_t length = guarded([&](fz_context* ctx) { return fz_buffer_storage(ctx, buffer, &data); });
    // Copies the bytes, because data points into the buffer that is dropped next.
    QByteArray bytes(reinterpret_cast<const char*>(data), int(length));
    guarded([&](fz_context* ctx) { fz_drop_buffer(ctx, buffer); });
    return bytes;
}

pdf_obj* pageEntry(pdf_document* document, int page, const char* path)
{
    return guarded([&](fz_context* ctx) { return pdf_dict_getp(ctx, pdf_lookup_page_obj(ctx, document, page), path); });
}

QByteArray pageContent(pdf_document* document, int page)
{
    pdf_obj* contents = pageEntry(document, page, "Contents");
    return contents ? streamData(contents) : QByteArray();
}

std::string objectText(pdf_obj* object)
{
    char* printed = guarded([&](fz_context* ctx) {
        // With no buffer and zero capacity, MuPDF allocates the text itself, so it has to be freed
        // once copied.
        size_t length = 0;
        return pdf_sprint_obj(ctx, nullptr, 0, &length, object, 1, 1);
    });
    std::string text(printed);
    guarded([&](fz_context* ctx) { fz_free(ctx, printed); });
    return text;
}

int numberOf(pdf_obj* object)
{
    return guarded([&](fz_context* ctx) { return pdf_is_indirect(ctx, object) ? pdf_to_num(ctx, object) : 0; });
}

int runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that fails to start, crashes or runs past 60 seconds gives -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace mupdf::test
