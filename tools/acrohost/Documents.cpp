/*
 * Keeps the host's documents in the registry of the host state and turns handles into documents
 * and back. A document's registry key is also its serial, and its PDDoc, CosDoc and ASFile handles
 * are that one number cast to different pointer types, so the lookups all end in the same
 * registry. A document has to pass through addDocument first, which sets the serial its handles
 * are made from.
 */
#include "tools/acrohost/Documents.h"

#include "tools/acrohost/HostState.h"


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
    // The reference stays good after the move below, which hands on the ownership but leaves the
    // object where it is.
    HostDocument& added = *document;
    const PDDoc handle = hostState().documents.add(std::move(document));
    const DocumentRegistry::Key serial = DocumentRegistry::key(handle);
    // The key is known only once the document is added, so one past 0x7FFFFFFF is taken out again
    // and the document goes with it.
    if (serial > kLastSerial) {
        hostState().documents.take(handle);
        throw Failure("The host has no room for another document.");
    }
    added.serial = static_cast<std::uint32_t>(serial);
    return handle;
}

void releaseDocument(PDDoc document)
{
    HostDocument& held = documentOf(document);
    // The last reference takes the document out of the registry; held must not be used after that.
    if (--held.references == 0)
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

HostDocument* findDocument(std::uint32_t serial)
{
    return hostState().documents.find(serial);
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

} // namespace acrohost
