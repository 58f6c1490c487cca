// The requests on drawing contexts and output streams.

#include "plugin/MessagesProcessor/MessagesProcessor.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatDrawingContext.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/VozaruzArorary/AcrobatOStream.h"

namespace fv {
namespace {

using acrobat::AcrobatDrawingContext;
using acrobat::AcrobatFactory;
using acrobat::AcrobatOStream;
using Reply = MessagesProcessor::sMessageReply;

// Finds the context anew for each request, so no handler here holds one between messages. The
// returned pointer keeps the object alive until the calling statement ends. A failed lookup
// throws, and processSingleMessage turns that into the error reply.
std::shared_ptr<AcrobatDrawingContext> context(const std::string& handle)
{
    return AcrobatFactory::instance().requireManageable<AcrobatDrawingContext>(handle);
}

// Works as context() does, for output streams; the type asked of the registry is what tells the
// two kinds of handle apart.
std::shared_ptr<AcrobatOStream> stream(const std::string& handle)
{
    return AcrobatFactory::instance().requireManageable<AcrobatOStream>(handle);
}

} // namespace

Reply MessagesProcessor::onDrawingContextCreate(const fvpipe::RequestDrawingContextCreate& request)
{
    // Only the handle goes into the reply. The pointer from the factory ends with this statement,
    // so later requests reach the context through the registry.
    return responseHandle(AcrobatFactory::instance().createDrawingContext(request.width(), request.height())->handle());
}

Reply MessagesProcessor::onDrawingContextClear(const fvpipe::RequestDrawingContextClear& request)
{
    context(request.handle())->clear(request.color());
    return responseOK();
}

Reply MessagesProcessor::onDrawingContextDrawPage(const fvpipe::RequestDrawingContextDrawPage& request)
{
    // The page is resolved before the context, so when both handles are bad the reply names the
    // page's failure, and nothing has been drawn by then.
    const acrobat::AcrobatPagePtr page = pageOf(request.page());
    context(request.handle())->drawPage(page, request.transform());
    return responseOK();
}

Reply MessagesProcessor::onDrawingContextGetBitmap(const fvpipe::RequestDrawingContextGetBitmap& request)
{
    // Filled first and encoded afterwards, so a failure in getContextData yields an error reply
    // and not a partly filled bitmap.
    fvpipe::BitmapRGB bitmap;
    context(request.handle())->getContextData(bitmap);
    return constructResponseMessage(bitmap);
}

Reply MessagesProcessor::onDrawingContextFree(const fvpipe::RequestDrawingContextFree& request)
{
    return responseFreed<AcrobatDrawingContext>(request.handle());
}

Reply MessagesProcessor::onOStreamCreate(const fvpipe::RequestOStreamCreate& request)
{
    return responseHandle(AcrobatFactory::instance().createOStream(request.title())->handle());
}

Reply MessagesProcessor::onOStreamBeginPage(const fvpipe::RequestOStreamBeginPage& request)
{
    stream(request.handle())->beginPage(request.mediabox(), request.rotation());
    return responseOK();
}

Reply MessagesProcessor::onOStreamSetPageBox(const fvpipe::RequestOStreamSetPageBox& request)
{
    stream(request.handle())->setBox(request.type(), request.value());
    return responseOK();
}

Reply MessagesProcessor::onOStreamAddPage(const fvpipe::RequestOStreamAddPage& request)
{
    // The page handle is passed on as it came; unlike onDrawingContextDrawPage, this handler does
    // not resolve it with pageOf().
    stream(request.handle())->addPage(request.page());
    return responseOK();
}

Reply MessagesProcessor::onOStreamAddLine(const fvpipe::RequestOStreamAddLine& request)
{
    stream(request.handle())->addLine(request.line());
    return responseOK();
}

Reply MessagesProcessor::onOStreamAddRectangle(const fvpipe::RequestOStreamAddRectangle& request)
{
    stream(request.handle())->addRectangle(request.rectangle());
    return responseOK();
}

Reply MessagesProcessor::onOStreamAddPath(const fvpipe::RequestOStreamAddPath& request)
{
    stream(request.handle())->addPath(request.path());
    return responseOK();
}

Reply MessagesProcessor::onOStreamAddBitmap(const fvpipe::RequestOStreamAddBitmap& request)
{
    // The one page-content request answered with a number instead of OK. The reply field has 32
    // bits, hence the cast.
    return responseNumber(static_cast<std::uint32_t>(stream(request.handle())->addBitmap(request.bitmap())));
}

Reply MessagesProcessor::onOStreamEndPage(const fvpipe::RequestOStreamEndPage& request)
{
    stream(request.handle())->endPage();
    return responseOK();
}

Reply MessagesProcessor::onOStreamFinalize(const fvpipe::RequestOStreamFinalize& request)
{
    // The handle sent back is read from the object that finalize() returns, not copied from the
    // request.
    return responseHandle(stream(request.handle())->finalize()->handle());
}

Reply MessagesProcessor::onOStreamFree(const fvpipe::RequestOStreamFree& request)
{
    return responseFreed<AcrobatOStream>(request.handle());
}

} // namespace fv
