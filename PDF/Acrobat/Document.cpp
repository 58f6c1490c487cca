/*
 * Stands in for a document that lives in the plug-in: each operation fills a request with the
 * handle, sends it through the transport and turns the typed reply into the engine's own types.
 * Both constructors finish by reading the page count, which sizes the local table of page slots.
 * Insertions and removals go to the plug-in first and are mirrored in that table afterwards, so a
 * request that throws leaves the table as it was.
 */
#include "PDF/Acrobat/Document.h"

#include "PDF/Acrobat/DocumentColorManager.h"
#include "PDF/Acrobat/Page.h"
#include "PDF/Acrobat/PipeGeometry.h"
#include "toolbox/logger/log.h"

#include <algorithm>

namespace acrobat {

namespace {

// The host's display path (volume, folders and file joined by ':') as a path
// under /Volumes. Only a name and a cache key: it is never opened.
std::string volumesPath(std::string displayPath)
{
    // "Disk:Jobs:a.pdf" becomes "Disk/Jobs/a.pdf" here and "/Volumes/Disk/Jobs/a.pdf" at the end.
    std::replace(displayPath.begin(), displayPath.end(), ':', '/');
    // front() needs a non-empty string; getFilename handles the empty path itself and does not
    // come here with one.
    if (displayPath.front() != '/')
        displayPath.insert(displayPath.begin(), '/');
    return "/Volumes" + displayPath;
}

} // namespace

Document::Document(TransportPtr transport, fvpipe::eDocumentCommand command, const std::string& data,
                   const std::string& name)
    : RemoteObject(transport, std::string())
    , m_filename(!name.empty()                 ? name
                 : data == kActiveDocumentName ? std::string()
                                               : data)
    , m_colorManager(std::make_shared<DocumentColorManager>(transport, this))
{
    // The base starts with an empty handle, so createRemote has to run before readPageCount, which
    // addresses the document by its handle.
    fvpipe::RequestDocumentOpen request;
    request.set_command(command);
    request.set_data(data);
    createRemote(request);
    readPageCount();
}

Document::Document(TransportPtr transport, const std::string& handle)
    : RemoteObject(transport, handle)
    , m_colorManager(std::make_shared<DocumentColorManager>(transport, this))
{
    readPageCount();
}

Document::~Document()
{
    // This drops only the document's own reference. A caller may still hold the colour manager,
    // whose plain pointer to this document must not be used from here on.
    m_colorManager.reset();
    toolbox::logger::debug() << "PDF document '" << handle() << "' release requested";
}

void Document::readPageCount()
{
    fvpipe::RequestDocumentGetPageCount request;
    request.set_handle(handle());
    resetPagePlaceholders(transport()->call<fvpipe::UnsignedInt32>(request)->value());
}

std::string Document::getId()
{
    return handle();
}

std::string Document::getFilename() const
{
    if (!m_filename.empty())
        return m_filename;
    fvpipe::RequestDocumentGetFilename request;
    request.set_handle(handle());
    const std::string displayPath = transport()->call<fvpipe::String>(request)->value();
    m_filename = displayPath.empty() ? "acrobat://" + handle() + ".pdf" : volumesPath(displayPath);
    return m_filename;
}

void Document::insertPageAtIndex(const pdf::IPDFPagePtr& page, std::int32_t index)
{
    fvpipe::RequestDocumentInsertPage request;
    *request.mutable_page() = toPipePage(*page);
    request.set_targetdochandle(handle());
    request.set_atindex(index);
    transport()->call<fvpipe::ResponseOK>(request);
    // The request carries the index as given, while the slot is clamped. The table still has its
    // old size here: with 5 pages, -1 goes to slot 0 and 9 goes to slot 5, behind the last page.
    insertPagePointer(std::min<std::uint64_t>(std::uint64_t(std::max(index, 0)), getPageCount()));
}

void Document::removePageAtIndex(std::uint64_t index)
{
    fvpipe::RequestDocumentRemovePage request;
    request.mutable_page()->set_dochandle(handle());
    request.mutable_page()->set_index(static_cast<std::uint32_t>(index));
    transport()->call<fvpipe::ResponseOK>(request);
    // Runs only after the plug-in has confirmed the removal; otherwise the slots would no longer
    // match the remote page numbers.
    removePagePointer(index);
}

std::string Document::getValueFromInfoDictionary(const std::string& key) const
{
    fvpipe::RequestDocumentGetValueFromInfo request;
    request.set_handle(handle());
    request.set_key(key);
    return transport()->call<fvpipe::String>(request)->value();
}

void Document::readXMPData(QByteArray& xmp) const
{
    fvpipe::RequestDocumentGetXMPData request;
    request.set_handle(handle());
    const std::string packet = transport()->call<fvpipe::String>(request)->value();
    // The explicit size keeps zero bytes inside the packet, and this constructor copies the data,
    // which is needed because the packet ends with this method.
    xmp = QByteArray(packet.data(), int(packet.size()));
}

pdf::IPDFDocumentColorManagerPtr Document::getColorManager()
{
    return m_colorManager;
}

void Document::initializePagePointer(pdf::PDFPageBasePtr& slot, std::uint64_t index)
{
    // The page receives a plain pointer to this document and shares its transport; making it sends
    // no request.
    slot = std::make_shared<Page>(transport(), this, index);
}

void Document::showInAcrobat()
{
    fvpipe::RequestDocumentShowInAcrobat request;
    request.set_handle(handle());
    transport()->call<fvpipe::ResponseOK>(request);
}

} // namespace acrobat
