/*
 * Registers open documents and turns handles into HostDocument objects and back. addDocument
 * stores the registry key in the document as its serial, and the CosDoc, ASFile and PDOCContext
 * handles are that same number cast to another type, so all lead to one registry entry.
 * releaseDocument removes the entry when the last reference goes, after which lookups of those
 * handles fail.
 */
#include "tools/acrohost/document/Documents.h"

#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/QtFileStream.h"
#include "PDF/MuPDF/StreamBridge.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/EditedContents.h"

#include <mupdf/pdf.h>

namespace acrohost {
namespace {

using DocumentRegistry = Registry<PDDoc, HostDocument>;

// Cos handles carry a document's serial in 31 bits.
constexpr DocumentRegistry::Key kLastSerial = 0x7FFFFFFF;

template <class Handle>
Handle handleOf(const HostDocument& document)
{
    return reinterpret_cast<Handle>(static_cast<DocumentRegistry::Key>(document.serial));
}

template <class Handle>
HostDocument& documentWithHandle(Handle handle)
{
    return hostState().documents.get(DocumentRegistry::handle(reinterpret_cast<DocumentRegistry::Key>(handle)));
}

} // namespace

PDDoc addDocument(std::unique_ptr<HostDocument> document)
{
    // Taken before ownership moves into the registry, since the serial can be filled in only once
    // add has given out the key.
    HostDocument& added = *document;
    const PDDoc handle = hostState().documents.add(std::move(document));
    const DocumentRegistry::Key serial = DocumentRegistry::key(handle);
    // 0x7FFFFFFF is the last serial accepted. A larger one would not fit in a Cos handle, so the
    // entry is taken out again before the failure and nothing stays registered.
    if (serial > kLastSerial) {
        hostState().documents.take(handle);
        throw Failure("The host has no room for another document.");
    }
    added.serial = static_cast<std::uint32_t>(serial);
    return handle;
}

PDDoc openDocumentFile(const std::string& path)
{
    std::unique_ptr<mupdf::QtFileStream> file;
    // Callers expect Failure, so the stream's runtime_error is turned into one with the same text.
    try {
        file = std::make_unique<mupdf::QtFileStream>(path, QIODevice::ReadOnly);
    } catch (const std::runtime_error& e) {
        throw Failure(e.what());
    }
    // The MuPDF document keeps its own reference to the stream, so this local handle may go when
    // the function returns.
    const mupdf::StreamHandle stream = mupdf::openReadStream(std::move(file));
    fz_stream* input = stream.get();
    mupdf::DocumentHandle document(
        mupdf::guarded([&](fz_context* ctx) { return pdf_open_document_with_stream(ctx, input); }));
    pdf_document* opened = document.get();
    // Checked before registration: a refused document never gets a serial, and its handle closes
    // it on the way out.
    if (mupdf::guarded([&](fz_context* ctx) { return pdf_needs_password(ctx, opened); }))
        throw Failure("The document needs a password.");
    return addDocument(std::make_unique<HostDocument>(std::move(document), path));
}

// Edits not yet written go with the document.
void releaseDocument(PDDoc document)
{
    HostDocument& held = documentOf(document);
    if (--held.references > 0)
        return;
    // Page contents are dropped while the handle still resolves; held must not be used after take.
    dropPageContents(held);
    hostState().documents.take(document);
}

HostDocument& documentOf(PDDoc document)
{
    return hostState().documents.get(document);
}

HostDocument& documentOf(CosDoc document)
{
    return documentWithHandle(document);
}

HostDocument& documentOf(ASFile file)
{
    return documentWithHandle(file);
}

HostDocument& documentOf(PDOCContext context)
{
    return documentWithHandle(context);
}

HostDocument* findDocument(std::uint32_t serial)
{
    return hostState().documents.find(serial);
}

HostDocument& hostObjectsDocument()
{
    HostState& state = hostState();
    // Made on first use; the host state keeps the handle, so later calls return the same document.
    if (!state.hostObjects)
        state.hostObjects = addDocument(std::make_unique<HostDocument>(mupdf::createDocument(), std::string()));
    return documentOf(state.hostObjects);
}

PDDoc pdDocOf(const HostDocument& document)
{
    return handleOf<PDDoc>(document);
}

CosDoc cosDocOf(const HostDocument& document)
{
    return handleOf<CosDoc>(document);
}

ASFile fileOf(const HostDocument& document)
{
    return handleOf<ASFile>(document);
}

PDOCContext ocContextOf(const HostDocument& document)
{
    return handleOf<PDOCContext>(document);
}

} // namespace acrohost
