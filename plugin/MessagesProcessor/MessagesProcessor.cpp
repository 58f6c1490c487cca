/*
 * Turns the bytes of one request into one reply. processSingleMessage decodes them, processRequest
 * picks the handler by the kind of request set, and the handler builds its answer with one of the
 * response helpers. Handlers signal failure by throwing; a raise from the host is converted to a
 * C++ exception, so both kinds meet in one place, where they are reported and answered. A
 * successful reply carries a null exception, which is how a caller tells it from a failed one.
 */
#include "plugin/MessagesProcessor/MessagesProcessor.h"

#include "plugin/HostFrame.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "toolbox/error/event.h"

#include <thread>
#include <utility>

namespace fv {
namespace {

using Request = fvpipe::Bottle::Request;

// The bottle's request; std::runtime_error for a message that did not parse
// or carries no request.
const Request& requestOf(const fvpipe::DecodedBottle& bottle)
{
    // This test has to come first, because the next one already reads the decoded message.
    if (!bottle)
        throw std::runtime_error("Received Bottle could not be parsed.");
    if (!bottle->has_request())
        throw std::runtime_error("Received Bottle has no request.");
    // The reference points into the decoded message, so the bottle must outlive it;
    // processSingleMessage keeps the bottle as a local for its whole run.
    return bottle->request();
}

// Runs body; a host raise inside it becomes a std::runtime_error with the
// host's text.
template <class Body>
auto runRaisingHostFailures(const Body& body)
{
    // Made before body runs and assigned from inside the frame, so body must return a type that
    // can be default-constructed and assigned, and cannot return void.
    decltype(body()) result;
    std::string raised;
    // A flag of its own, so that a raise with an empty text still counts as a failure.
    bool failed = false;
    acrobat::runInHostFrame([&] { result = body(); },
                            [&] {
                                failed = true;
                                // Copied into a string declared outside the frame, so the text is
                                // still there when the exception is built below.
                                raised = acrobat::debug::GetCurrentExceptionMessageString();
                            });
    // Thrown only after runInHostFrame has returned, not from within its raise handler. From here
    // on a host failure looks like any other std::runtime_error.
    if (failed)
        throw std::runtime_error(raised);
    return result;
}

// The text of the failure being handled.
std::string failureText(const std::exception_ptr& failure)
{
    // Rethrowing is the way to get at the type behind an exception_ptr. The pointer must not be
    // null; processSingleMessage gets this far only with a failure recorded.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception occurred during message processing.";
    }
}

} // namespace

// Works in two stages, decoding and handling, which share one failure variable. The second stage
// runs only if the first succeeded, and the code after both is reached only with a failure in
// hand.
MessagesProcessor::sMessageReply MessagesProcessor::processSingleMessage(const std::string& bytes)
{
    std::exception_ptr failure;
    const fvpipe::DecodedBottle bottle(bytes);
    const Request* request = nullptr;
    try {
        // If this throws, request stays null, which later gives an empty request name.
        request = &requestOf(bottle);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        try {
            // Success returns from here, past the naming and reporting below.
            return runRaisingHostFailures([&] { return processRequest(*request); });
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Named only for the report: a name per request was a cost of every reply.
    const std::string requestName = request ? getRequestName(*request) : std::string();
    const std::string text = failureText(failure);
    // A message that did not parse has no name, so this becomes " => Received Bottle could not be
    // parsed." and the reply's text ": Received Bottle could not be parsed."
    const std::string described = requestName + " => " + text;
    toolbox::error::report(described, described,
                           toolbox::error::caller("sMessageReply fv::MessagesProcessor::processSingleMessage(const "
                                                  "std::string &)",
                                                  std::this_thread::get_id()),
                           toolbox::error::event::warning);
    return responseError(requestName, text, failure);
}

// Uses reflection, so a new kind of request needs no change here. The oneof must be called "data"
// in the schema, and its members must be messages, since message_type() is null for scalar fields.
std::string MessagesProcessor::getRequestName(const Request& request)
{
    const google::protobuf::OneofDescriptor* data = Request::descriptor()->FindOneofByName("data");
    const google::protobuf::FieldDescriptor* set = request.GetReflection()->GetOneofFieldDescriptor(request, data);
    return set ? set->message_type()->full_name() : std::string();
}

// The reply joins name and text with a colon, where the report uses an arrow. The exception
// travels beside the bytes and is not part of them.
MessagesProcessor::sMessageReply MessagesProcessor::responseError(const std::string& requestName,
                                                                  const std::string& text, std::exception_ptr exception)
{
    fvpipe::ResponseError error;
    error.set_message(requestName + ": " + text);
    return constructResponseMessage(error, std::move(exception));
}

MessagesProcessor::sMessageReply MessagesProcessor::responseHandle(const std::string& handle)
{
    fvpipe::ResponseObjectHandle object;
    object.set_handle(handle);
    return constructResponseMessage(object);
}

// The most frequent reply, the same bytes each time.
MessagesProcessor::sMessageReply MessagesProcessor::responseOK()
{
    // Encoded on the first call and copied afterwards. If that first encoding throws, the static
    // stays unset and the next call tries again.
    static const std::string ok = constructResponseMessage(fvpipe::ResponseOK()).message;
    return {ok, nullptr};
}

MessagesProcessor::sMessageReply MessagesProcessor::responseString(const std::string& value)
{
    fvpipe::String response;
    response.set_value(value);
    return constructResponseMessage(response);
}

MessagesProcessor::sMessageReply MessagesProcessor::responseNumber(std::uint32_t value)
{
    fvpipe::UnsignedInt32 response;
    response.set_value(value);
    return constructResponseMessage(response);
}

// The document is looked up first, so a bad handle fails before the index is considered. Indices
// count from zero: in a document of 3 pages, 2 is the last one and 3 throws.
std::shared_ptr<acrobat::AcrobatPage> MessagesProcessor::pageOf(const fvpipe::PageHandle& page)
{
    return acrobat::AcrobatFactory::instance()
        .requireManageable<acrobat::AcrobatDocument>(page.dochandle())
        ->getPageAtIndex(page.index());
}

// Each kind of request needs its own case here. There is no default label, so a compiler that
// checks enum switches can point out a missing one. A value without a case falls through to the
// throw at the end, which becomes an error reply.
MessagesProcessor::sMessageReply MessagesProcessor::processRequest(const Request& request)
{
    switch (request.data_case()) {
    case Request::kPing:
        // Answered without touching the registry or a document.
        return responseOK();
    case Request::kDocumentOpen:
        return onDocumentOpen(request.documentopen());
    case Request::kDocumentGetFilename:
        return onDocumentGetFilename(request.documentgetfilename());
    case Request::kDocumentGetValueFromInfo:
        return onDocumentGetValueFromInfo(request.documentgetvaluefrominfo());
    case Request::kDocumentGetXMPData:
        return onDocumentGetXMPData(request.documentgetxmpdata());
    case Request::kDocumentGetPageCount:
        return onDocumentGetPageCount(request.documentgetpagecount());
    case Request::kDocumentShowInAcrobat:
        return onDocumentShow(request.documentshowinacrobat());
    case Request::kDocumentInsertPage:
        return onDocumentInsertPage(request.documentinsertpage());
    case Request::kDocumentRemovePage:
        return onDocumentRemovePage(request.documentremovepage());
    case Request::kDocumentFree:
        return onDocumentFree(request.documentfree());
    case Request::kDcmSeparationColors:
        return onDCMDSeparationColors(request.dcmseparationcolors());
    case Request::kDcmColorDoubleConvert:
        return onDCMDColorDoubleConvert(request.dcmcolordoubleconvert());
    case Request::kPageGetRotation:
        return onPageGetRotation(request.pagegetrotation());
    case Request::kPageGetBox:
        return onPageGetBox(request.pagegetbox());
    case Request::kPageGetRastersWeight:
        return onPageGetRastersWeight(request.pagegetrastersweight());
    case Request::kPageHasAnnotations:
        return onPageHasAnnotations(request.pagehasannotations());
    case Request::kDrawingContextCreate:
        return onDrawingContextCreate(request.drawingcontextcreate());
    case Request::kDrawingContextClear:
        return onDrawingContextClear(request.drawingcontextclear());
    case Request::kDrawingContextDrawPage:
        return onDrawingContextDrawPage(request.drawingcontextdrawpage());
    case Request::kDrawingContextGetBitmap:
        return onDrawingContextGetBitmap(request.drawingcontextgetbitmap());
    case Request::kDrawingContextFree:
        return onDrawingContextFree(request.drawingcontextfree());
    case Request::kOstreamCreate:
        return onOStreamCreate(request.ostreamcreate());
    case Request::kOstreamBeginPage:
        return onOStreamBeginPage(request.ostreambeginpage());
    case Request::kOstreamSetPageBox:
        return onOStreamSetPageBox(request.ostreamsetpagebox());
    case Request::kOstreamAddPage:
        return onOStreamAddPage(request.ostreamaddpage());
    case Request::kOstreamAddLine:
        return onOStreamAddLine(request.ostreamaddline());
    case Request::kOstreamAddRectangle:
        return onOStreamAddRectangle(request.ostreamaddrectangle());
    case Request::kOstreamAddPath:
        return onOStreamAddPath(request.ostreamaddpath());
    case Request::kOstreamAddBitmap:
        return onOStreamAddBitmap(request.ostreamaddbitmap());
    case Request::kOstreamEndPage:
        return onOStreamEndPage(request.ostreamendpage());
    case Request::kOstreamFinalize:
        return onOStreamFinalize(request.ostreamfinalize());
    case Request::kOstreamFree:
        return onOStreamFree(request.ostreamfree());
    // Leaves the switch for the same throw that unlisted values reach.
    case Request::DATA_NOT_SET:
        break;
    }
    throw std::runtime_error("Unknown message received from Folvane app.");
}

} // namespace fv
