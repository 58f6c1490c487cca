// The requests on documents, their colours and their pages.

#include "plugin/AcrobatColor/ColorManager.h"
#include "plugin/AcrobatDataConverter/ToFvpipe.h"
#include "plugin/MessagesProcessor/MessagesProcessor.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/VozaruzArorary/AcrobatPage.h"

namespace fv {
namespace {

using acrobat::AcrobatDocument;
using acrobat::AcrobatFactory;
using Reply = MessagesProcessor::sMessageReply;

// The handlers below use the result at once without a test, so a handle that names no document has
// to end in an exception from requireManageable, not in an empty pointer.
std::shared_ptr<AcrobatDocument> document(const std::string& handle)
{
    return AcrobatFactory::instance().requireManageable<AcrobatDocument>(handle);
}

} // namespace

// Gets a document by one of three commands and replies with its handle, by which later requests
// name it. The request's data is read only when creating or loading.
Reply MessagesProcessor::onDocumentOpen(const fvpipe::RequestDocumentOpen& request)
{
    AcrobatFactory& registry = AcrobatFactory::instance();
    std::shared_ptr<AcrobatDocument> opened;
    // Used only in the failure text at the end, such as "Failed to open 'Active document'." when
    // getActiveDocument returns nothing. LoadDocument leaves it empty because it throws the
    // registry's own error first.
    std::string name;
    switch (request.command()) {
    case fvpipe::GetActiveDocument:
        name = "Active document";
        opened = registry.getActiveDocument();
        break;
    case fvpipe::CreateNewDocument:
        name = "New document";
        opened = registry.newDocument(request.data());
        break;
    case fvpipe::LoadDocument: {
        std::string error;
        std::tie(opened, error) = registry.loadDocument(request.data());
        if (!opened)
            throw std::runtime_error(error);
        break;
    }
    default:
        throw std::runtime_error("RequestOpenDocument with unknown command received.");
    }
    if (!opened)
        throw std::runtime_error("Failed to open '" + name + "'.");
    return responseHandle(opened->handle());
}

Reply MessagesProcessor::onDocumentGetFilename(const fvpipe::RequestDocumentGetFilename& request)
{
    return responseString(document(request.handle())->getFilePath());
}

Reply MessagesProcessor::onDocumentGetValueFromInfo(const fvpipe::RequestDocumentGetValueFromInfo& request)
{
    return responseString(document(request.handle())->getValueFromInfo(request.key()));
}

Reply MessagesProcessor::onDocumentGetXMPData(const fvpipe::RequestDocumentGetXMPData& request)
{
    return responseString(document(request.handle())->getXMPData());
}

Reply MessagesProcessor::onDocumentGetPageCount(const fvpipe::RequestDocumentGetPageCount& request)
{
    return responseNumber(static_cast<std::uint32_t>(document(request.handle())->getPagesCount()));
}

Reply MessagesProcessor::onDocumentShow(const fvpipe::RequestDocumentShowInAcrobat& request)
{
    // Only noted here: Communicator::end opens the listed documents after the run. The shared_ptr
    // keeps the document object alive until then even if its handle is freed, and a document asked
    // for twice is listed twice.
    m_showList.push_back(document(request.handle()));
    return responseOK();
}

Reply MessagesProcessor::onDocumentInsertPage(const fvpipe::RequestDocumentInsertPage& request)
{
    // The page is resolved before the target document, so a page reference that fails leaves the
    // target untouched. The index goes on as received; its range is left to insertPageAtIndex.
    const acrobat::AcrobatPagePtr page = pageOf(request.page());
    document(request.targetdochandle())->insertPageAtIndex(page, request.atindex());
    return responseOK();
}

Reply MessagesProcessor::onDocumentRemovePage(const fvpipe::RequestDocumentRemovePage& request)
{
    // Works from the handle and index directly, without fetching a page object for a page about to
    // go.
    document(request.page().dochandle())->removePageAtIndex(request.page().index());
    return responseOK();
}

Reply MessagesProcessor::onDocumentFree(const fvpipe::RequestDocumentFree& request)
{
    return responseFreed<AcrobatDocument>(request.handle());
}

Reply MessagesProcessor::onDCMDSeparationColors(const fvpipe::RequestDCMGetSeparationColors& request)
{
    fvpipe::ResponseDCMSeparationColors response;
    // One entry for each space, in the manager's order; with no separation colours the reply is an
    // empty list, not a failure.
    for (const acrobat::ColorSpacePtr& space : document(request.handle())->colorManager()->separationColors())
        *response.add_colors() = acrobat::converter::to_fvpipe::convertColorSpace(*space);
    return constructResponseMessage(response);
}

// Takes the wire colour to a colour object made by this document's manager and back, so the reply
// holds the space and components as that object has them, not an echo of the request.
Reply MessagesProcessor::onDCMDColorDoubleConvert(const fvpipe::RequestDCMColorDoubleConvert& request)
{
    const auto color = document(request.handle())->colorManager()->createColor(request.color());
    return constructResponseMessage(acrobat::converter::to_fvpipe::convertColor(*color));
}

// Resolves the page reference anew, as the other page requests below do; the handler keeps no page
// between requests.
Reply MessagesProcessor::onPageGetRotation(const fvpipe::RequestPageGetRotation& request)
{
    fvpipe::ResponsePageGetRotation response;
    response.set_rotation(pageOf(request.page())->getRotation());
    return constructResponseMessage(response);
}

Reply MessagesProcessor::onPageGetBox(const fvpipe::RequestPageGetBox& request)
{
    fvpipe::ResponsePageGetBox response;
    *response.mutable_box() = pageOf(request.page())->getBox(request.boxtype());
    return constructResponseMessage(response);
}

Reply MessagesProcessor::onPageGetRastersWeight(const fvpipe::RequestPageGetRastersWeight& request)
{
    fvpipe::ResponsePageGetRastersWeight response;
    response.set_weight(pageOf(request.page())->getRastersWeight());
    return constructResponseMessage(response);
}

Reply MessagesProcessor::onPageHasAnnotations(const fvpipe::RequestPageHasAnnotations& request)
{
    // The yes or no travels as the number 1 or 0.
    return responseNumber(pageOf(request.page())->hasAnnotations() ? 1 : 0);
}

} // namespace fv
