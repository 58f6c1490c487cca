#pragma once

#include "pipe/Envelope.h"
#include "pipe/messages.pb.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace acrobat {
class AcrobatDocument;
class AcrobatPage;
} // namespace acrobat

namespace fv {

// Answers each message of the application with one reply, working on the
// objects the registry keeps behind handles. Runs on the host's main thread,
// one message at a time.
class MessagesProcessor
{
public:
    // The serialised reply Bottle; the failure when the request failed.
    struct sMessageReply
    {
        std::string message;
        std::exception_ptr exception;
    };

    // Never throws: a failed request is answered with an error reply that
    // carries the failure, and reported as a warning.
    sMessageReply processSingleMessage(const std::string& bytes);

    // The documents to open when the run ends, in the order asked, each as
    // often as asked; they live on even when their handles are freed.
    const std::vector<std::shared_ptr<acrobat::AcrobatDocument>>& showList() const { return m_showList; }

    // The full type name of the request's message; empty when none is set.
    static std::string getRequestName(const fvpipe::Bottle::Request& request);

    // The reply Bottle carrying response in its field of that type, and the
    // failure. std::runtime_error for a type the Bottle cannot carry.
    template <class T>
    static sMessageReply constructResponseMessage(const T& response, std::exception_ptr exception = nullptr);

private:
    sMessageReply processRequest(const fvpipe::Bottle::Request& request);
    // "<name>: <text>" with the failure.
    static sMessageReply responseError(const std::string& requestName, const std::string& text,
                                       std::exception_ptr exception);
    static sMessageReply responseHandle(const std::string& handle);
    static sMessageReply responseOK();
    static sMessageReply responseString(const std::string& value);
    static sMessageReply responseNumber(std::uint32_t value);
    // Frees the T under handle: OK, or the registry's failure.
    template <class T>
    static sMessageReply responseFreed(const std::string& handle);
    // The page the handle names; the registry's and the document's failures.
    static std::shared_ptr<acrobat::AcrobatPage> pageOf(const fvpipe::PageHandle& page);

    sMessageReply onDocumentOpen(const fvpipe::RequestDocumentOpen& request);
    sMessageReply onDocumentGetFilename(const fvpipe::RequestDocumentGetFilename& request);
    sMessageReply onDocumentGetValueFromInfo(const fvpipe::RequestDocumentGetValueFromInfo& request);
    sMessageReply onDocumentGetXMPData(const fvpipe::RequestDocumentGetXMPData& request);
    sMessageReply onDocumentGetPageCount(const fvpipe::RequestDocumentGetPageCount& request);
    sMessageReply onDocumentShow(const fvpipe::RequestDocumentShowInAcrobat& request);
    sMessageReply onDocumentInsertPage(const fvpipe::RequestDocumentInsertPage& request);
    sMessageReply onDocumentRemovePage(const fvpipe::RequestDocumentRemovePage& request);
    sMessageReply onDocumentFree(const fvpipe::RequestDocumentFree& request);
    sMessageReply onDCMDSeparationColors(const fvpipe::RequestDCMGetSeparationColors& request);
    sMessageReply onDCMDColorDoubleConvert(const fvpipe::RequestDCMColorDoubleConvert& request);
    sMessageReply onPageGetRotation(const fvpipe::RequestPageGetRotation& request);
    sMessageReply onPageGetBox(const fvpipe::RequestPageGetBox& request);
    sMessageReply onPageGetRastersWeight(const fvpipe::RequestPageGetRastersWeight& request);
    sMessageReply onPageHasAnnotations(const fvpipe::RequestPageHasAnnotations& request);
    sMessageReply onDrawingContextCreate(const fvpipe::RequestDrawingContextCreate& request);
    sMessageReply onDrawingContextClear(const fvpipe::RequestDrawingContextClear& request);
    sMessageReply onDrawingContextDrawPage(const fvpipe::RequestDrawingContextDrawPage& request);
    sMessageReply onDrawingContextGetBitmap(const fvpipe::RequestDrawingContextGetBitmap& request);
    sMessageReply onDrawingContextFree(const fvpipe::RequestDrawingContextFree& request);
    sMessageReply onOStreamCreate(const fvpipe::RequestOStreamCreate& request);
    sMessageReply onOStreamBeginPage(const fvpipe::RequestOStreamBeginPage& request);
    sMessageReply onOStreamSetPageBox(const fvpipe::RequestOStreamSetPageBox& request);
    sMessageReply onOStreamAddPage(const fvpipe::RequestOStreamAddPage& request);
    sMessageReply onOStreamAddLine(const fvpipe::RequestOStreamAddLine& request);
    sMessageReply onOStreamAddRectangle(const fvpipe::RequestOStreamAddRectangle& request);
    sMessageReply onOStreamAddPath(const fvpipe::RequestOStreamAddPath& request);
    sMessageReply onOStreamAddBitmap(const fvpipe::RequestOStreamAddBitmap& request);
    sMessageReply onOStreamEndPage(const fvpipe::RequestOStreamEndPage& request);
    sMessageReply onOStreamFinalize(const fvpipe::RequestOStreamFinalize& request);
    sMessageReply onOStreamFree(const fvpipe::RequestOStreamFree& request);

    std::vector<std::shared_ptr<acrobat::AcrobatDocument>> m_showList;
};

template <class T>
MessagesProcessor::sMessageReply MessagesProcessor::constructResponseMessage(const T& response,
                                                                             std::exception_ptr exception)
{
    std::optional<std::string> bytes = fvpipe::encodeResponse(response);
    if (!bytes)
        throw std::runtime_error("Bottle does not support provided response type: " + response.GetTypeName());
    return {std::move(*bytes), std::move(exception)};
}

template <class T>
MessagesProcessor::sMessageReply MessagesProcessor::responseFreed(const std::string& handle)
{
    acrobat::AcrobatFactory& registry = acrobat::AcrobatFactory::instance();
    registry.requireLive();
    registry.freeManageable<T>(handle);
    return responseOK();
}

} // namespace fv
