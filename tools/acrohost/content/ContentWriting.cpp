/*
 * Writes a content back to a document, as a new form XObject or as the single stream of a page.
 * Both ways set up the resources, make the operators and then ask for the finished resources, in
 * that order, because writing elements works on the resources too. The source's operators are
 * copied as they are and just the elements added after them are written out. The data is stored
 * Flate-compressed.
 */
#include "tools/acrohost/content/ContentWriting.h"

#include "PDF/MuPDF/ContentWriter.h"
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/ElementWriting.h"
#include "tools/acrohost/content/FormResources.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/HostDocument.h"

#include <mupdf/pdf.h>

#include <algorithm>

namespace acrohost {
namespace {

// A stream's data, decoded or as stored (decrypted, still encoded).
std::string streamData(pdf_obj* stream, bool decode)
{
    // The handle owns the buffer, and start points into it, so the bytes are copied into the
    // string before the handle goes.
    mupdf::Handle<fz_buffer> data(mupdf::guarded(
        [&](fz_context* ctx) { return decode ? pdf_load_stream(ctx, stream) : pdf_load_raw_stream(ctx, stream); }));
    fz_buffer* bytes = data.get();
    unsigned char* start = nullptr;
    const std::size_t length = mupdf::guarded([&](fz_context* ctx) { return fz_buffer_storage(ctx, bytes, &start); });
    return std::string(reinterpret_cast<const char*>(start), length);
}

// The operators as the content's source holds them: a stream's decoded data,
// the streams of an array each followed by a line feed.
std::string sourceOperators(const ContentSource& source)
{
    const CosTarget contents = resolveCos(source.contents);
    pdf_obj* value = contents.object;
    if (!value)
        return {};
    // -1 stands for a value that is no array, which keeps a single stream apart from an empty
    // array with its length of 0.
    const int parts =
        mupdf::guarded([&](fz_context* ctx) { return pdf_is_array(ctx, value) ? pdf_array_len(ctx, value) : -1; });
    if (parts < 0)
        return streamData(value, true);
    std::string operators;
    for (int i = 0; i < parts; ++i) {
        pdf_obj* part = mupdf::guarded([&](fz_context* ctx) {
            pdf_obj* element = pdf_array_get(ctx, value, i);
            return pdf_is_stream(ctx, element) ? element : nullptr;
        });
        // The line feed keeps tokens of neighbouring streams apart: "0 1" followed by "0 rg" would
        // otherwise join to "0 10 rg". Array elements that are not streams are passed over.
        if (part)
            operators += streamData(part, true) + "\n";
    }
    return operators;
}

std::string operatorsOf(const PdeContent& content, FormResources& resources)
{
    const std::string original = content.source ? sourceOperators(*content.source) : std::string();
    if (content.keepsSource())
        return original;
    mupdf::ContentWriter out;
    // The q and Q keep matrix, clip and colour changes of the source from reaching the added
    // elements. The line feed before Q ends a last token or comment that the source may leave
    // open.
    if (!original.empty())
        out << "q\n" << original << "\nQ\n";
    const PdeObjects& objects = hostState().pde;
    // Starts behind the elements read from the source, which the copied operators already draw.
    // With 5 read and 2 added, indices 5 and 6 are written; without a source, writing starts at 0.
    for (std::size_t i = content.source ? content.source->elements : 0; i < content.elements.size(); ++i)
        writeElement(objects.get(content.elements[i]), out, resources);
    return out.text();
}

// The one stream of an unedited content whose bytes are Flate-compressed
// alone; no object for any other content.
CosTarget compressedSourceStream(const PdeContent& content)
{
    if (!content.keepsSource())
        return {};
    CosTarget contents = resolveCos(content.source->contents);
    pdf_obj* value = contents.object;
    // The new stream's dictionary names FlateDecode and nothing more about the encoding, so bytes
    // that need decode parameters or lie in an external file cannot be taken over. A Filter given
    // as an array does not match either, even with FlateDecode alone in it; such data is decoded
    // and compressed again.
    const bool flateOnly =
        value && mupdf::guarded([&](fz_context* ctx) {
            pdf_obj* dictionary = pdf_resolve_indirect_chain(ctx, value);
            return pdf_is_stream(ctx, value) &&
                   pdf_name_eq(ctx, pdf_dict_get(ctx, dictionary, PDF_NAME(Filter)), PDF_NAME(FlateDecode)) &&
                   !pdf_dict_get(ctx, dictionary, PDF_NAME(DecodeParms)) && !pdf_dict_get(ctx, dictionary, PDF_NAME(F));
        });
    if (!flateOnly)
        return {};
    return contents;
}

// The content's operators as the Flate-compressed data of its stream. An
// unedited content already compressed keeps its stream's bytes: decoding and
// compressing them again was most of the time a form took to write.
std::string compressedOperators(const PdeContent& content, FormResources& resources)
{
    const CosTarget stream = compressedSourceStream(content);
    // The raw bytes are taken without writing any element, so the resources stay as they were set
    // up from the source.
    return stream.object ? streamData(stream.object, false)
                         : hostState().compressions.compressed(operatorsOf(content, resources));
}

// A new compressed stream of document with the data, its dictionary filled by
// entries; the reference to it.
template <class Entries>
mupdf::ObjHandle addFlateStream(pdf_document* pdf, const std::string& data, const Entries& entries)
{
    return mupdf::ObjHandle(mupdf::guarded([&](fz_context* ctx) {
        fz_buffer* bytes =
            fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(data.data()), data.size());
        pdf_obj* dictionary = nullptr;
        pdf_obj* link = nullptr;
        // Both are assigned inside fz_try and read after it; without fz_var their values could be
        // lost when an error jumps out.
        fz_var(dictionary);
        fz_var(link);
        fz_try(ctx) {
            dictionary = pdf_new_dict(ctx, pdf, 6);
            // Runs inside fz_try, so entries may fail with a MuPDF error but must not throw a C++
            // exception.
            entries(ctx, dictionary);
            pdf_dict_put(ctx, dictionary, PDF_NAME(Filter), PDF_NAME(FlateDecode));
            // The 1 tells MuPDF that the data is already compressed and is to be stored as given.
            link = pdf_add_stream(ctx, pdf, bytes, dictionary, 1);
        }
        fz_always(ctx) {
            // The document holds its own references by now, so the local ones are dropped on
            // success and on error; dropping null does nothing.
            pdf_drop_obj(ctx, dictionary);
            fz_drop_buffer(ctx, bytes);
        }
        fz_catch(ctx)
            fz_rethrow(ctx);
        return link;
    }));
}

// Puts the corners in order, since a box may come with its sides swapped: left 200 and right 0
// give 0 to 200.
fz_rect normalized(const ASFixedRect& box)
{
    const float left = ASFixedToFloat(box.left);
    const float right = ASFixedToFloat(box.right);
    const float bottom = ASFixedToFloat(box.bottom);
    const float top = ASFixedToFloat(box.top);
    return {std::min(left, right), std::min(bottom, top), std::max(left, right), std::max(bottom, top)};
}

} // namespace

WrittenContent writeContentAsForm(const PdeContent& content, HostDocument& document, const PDEContentAttrs& attrs)
{
    // Starts from the source's resources, because the copied operators still use the names in
    // them; a content without a source starts from the null object.
    FormResources resources(document, content.source ? content.source->resources : CosObj{0});
    const std::string data = compressedOperators(content, resources);
    const CosObj resourcesHandle = resources.result();

    const fz_rect bbox = normalized(attrs.bbox);
    const ASFixedMatrix& m = attrs.matrix;
    // A matrix of zeros counts as not given. The entry is then left out, which PDF reads as the
    // identity; written out, it would shrink the form to a point.
    const bool hasMatrix = m.a || m.b || m.c || m.d || m.h || m.v;
    const fz_matrix matrix{ASFixedToFloat(m.a), ASFixedToFloat(m.b), ASFixedToFloat(m.c),
                           ASFixedToFloat(m.d), ASFixedToFloat(m.h), ASFixedToFloat(m.v)};
    const int formType = attrs.formType;
    const mupdf::ObjHandle form = addFlateStream(document.pdf(), data, [&](fz_context* ctx, pdf_obj* dictionary) {
        pdf_dict_put(ctx, dictionary, PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(ctx, dictionary, PDF_NAME(Subtype), PDF_NAME(Form));
        pdf_dict_put_int(ctx, dictionary, PDF_NAME(FormType), formType);
        pdf_dict_put_rect(ctx, dictionary, PDF_NAME(BBox), bbox);
        if (hasMatrix)
            pdf_dict_put_matrix(ctx, dictionary, PDF_NAME(Matrix), matrix);
    });
    return {cosHandle(document, form.get()), resourcesHandle};
}

// The stream number goes in and out: 0 asks for a new stream, and the number returned lets the
// next call rewrite that stream instead of adding another. Pass nothing but 0 or a number from an
// earlier call for this document, because rewriting relies on the Filter entry set when the stream
// was made.
void writeContentToPage(const PdeContent& content, HostDocument& document, pdf_obj* page, int& stream)
{
    FormResources resources(document, content.source ? content.source->resources : CosObj{0});
    const std::string data = compressedOperators(content, resources);
    const CosTarget written = resolveCos(resources.result());
    pdf_obj* resourcesObject = storableIn(document, written);
    pdf_document* pdf = document.pdf();
    mupdf::ObjHandle contents;
    if (stream == 0) {
        // A page's stream needs no entries beyond the filter.
        contents = addFlateStream(pdf, data, [](fz_context*, pdf_obj*) {});
    } else {
        const int number = stream;
        contents.reset(mupdf::guarded([&](fz_context* ctx) { return pdf_new_indirect(ctx, pdf, number, 0); }));
        pdf_obj* link = contents.get();
        mupdf::guarded([&](fz_context* ctx) {
            fz_buffer* bytes =
                fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(data.data()), data.size());
            fz_try(ctx)
                pdf_update_stream(ctx, pdf, link, bytes, 1);
            fz_always(ctx)
                fz_drop_buffer(ctx, bytes);
            fz_catch(ctx)
                fz_rethrow(ctx);
        });
    }
    pdf_obj* link = contents.get();
    stream = mupdf::guarded([&](fz_context* ctx) {
        // The page is changed last, so a failure further up leaves its entries as they were. The
        // single stream replaces the whole Contents value, even if that was an array.
        pdf_dict_put(ctx, page, PDF_NAME(Contents), link);
        pdf_dict_put(ctx, page, PDF_NAME(Resources), resourcesObject);
        return pdf_to_num(ctx, link);
    });
}

} // namespace acrohost
