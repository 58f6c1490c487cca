/*
 * Creates stream objects from data the plug-in supplies and opens, measures or takes apart
 * existing ones. New data is read from a stream in the host's table into memory, copied to a MuPDF
 * buffer and added to the document together with its attributes. Opening a stream registers a
 * reader in that same table. Modes the host does not support are refused with a Failure.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <limits>
#include <string>

namespace acrohost::api {
namespace {

// What stm holds from start on, length bytes or (length -1) all of it.
std::string readSource(ReadStream& stm, CosStreamStartAndCode start, CosByteMax length)
{
    if (start < 0 || length < -1)
        throw Failure("Bad range of stream data.");
    // The first bytes are skipped by reading and discarding them, so the count starts from the
    // stream's current position. A start exactly at the end is accepted and gives empty data.
    std::string skipped(static_cast<std::size_t>(start), '\0');
    if (stm.read(skipped.data(), skipped.size()) != skipped.size())
        throw Failure("The stream data starts beyond its end.");
    // With no length given the limit is the largest size_t, so reading goes on until the stream
    // yields nothing.
    const std::size_t wanted = length < 0 ? std::numeric_limits<std::size_t>::max() : std::size_t(length);
    std::string data;
    char block[4096];
    while (data.size() < wanted) {
        const std::size_t count = stm.read(block, std::min(sizeof block, wanted - data.size()));
        // Data that ends early is no error: start 10 and length 5 on a source of 12 bytes return 2
        // bytes.
        if (count == 0)
            break;
        data.append(block, count);
    }
    return data;
}

CosTarget streamOf(CosObj obj)
{
    CosTarget target = resolveCos(obj);
    requireType(target, CosStream, "The Cos object");
    return target;
}

} // namespace

// The data is stored as given: it must already be encoded as the attributes'
// filters say.
CosObj CosNewStream(CosDoc doc, ASBool indirect, ASStm stm, CosStreamStartAndCode sourceStart, ASBool sourceHasFilters,
                    CosObj attributesDict, CosObj, CosByteMax sourceLength)
{
    HostDocument& document = documentOf(doc);
    if (!indirect)
        throw Failure("A stream must be an indirect object.");
    if (!sourceHasFilters)
        throw Failure("The host takes stream data only as already encoded.");
    const CosTarget attributes = resolveCos(attributesDict);
    pdf_obj* dictionary = nullptr;
    // The null object has no document and stands for no attributes; the dictionary then stays null
    // and MuPDF makes a new one.
    if (attributes.document) {
        if (attributes.indirect || cosTypeOf(attributes) != CosDict)
            throw Failure("The attributes of a stream must be a direct dictionary.");
        dictionary = storableIn(document, attributes);
    }
    // Read in full before anything is added, and outside MuPDF's frame, since reading may throw. A
    // failed read therefore leaves no half-made stream in the document.
    const std::string data = readSource(hostState().streams.get(stm), sourceStart, sourceLength);
    mupdf::Handle<fz_buffer> buffer(mupdf::guarded([&](fz_context* ctx) {
        return fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    }));
    fz_buffer* bytes = buffer.get();
    pdf_document* pdf = document.pdf();
    const mupdf::ObjHandle link(
        mupdf::guarded([&](fz_context* ctx) { return pdf_add_stream(ctx, pdf, bytes, dictionary, 1); }));
    return cosHandle(document, link.get());
}

CosObj CosStreamDict(CosObj stream)
{
    const CosTarget target = streamOf(stream);
    // The handle is made from the resolved value, not from the link, so it leads to the dictionary
    // alone.
    return cosHandle(*target.document, resolvedValue(target));
}

ASTCount CosStreamLength(CosObj stream)
{
    const CosTarget target = streamOf(stream);
    pdf_obj* dictionary = resolvedValue(target);
    // This is the length of the encoded data as the dictionary states it, not of what
    // CosStreamOpenStm delivers. A missing Length gives 0.
    return mupdf::guarded([&](fz_context* ctx) { return pdf_dict_get_int(ctx, dictionary, PDF_NAME(Length)); });
}

ASStm CosStreamOpenStm(CosObj stream, CosStreamOpenMode mode)
{
    const CosTarget target = streamOf(stream);
    if (mode != cosOpenFiltered)
        throw Failure("The host opens streams only with their filters applied.");
    return hostState().streams.add(std::make_unique<CosReadStream>(target.document->pdf(), target.object));
}

} // namespace acrohost::api
