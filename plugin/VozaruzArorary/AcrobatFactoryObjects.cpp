// The registry's operations that make documents, drawing contexts and output
// streams.

#include "plugin/AcrobatAPI/PathNames.h"
#include "plugin/HostFrame.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/VozaruzArorary/AcrobatOStream.h"
#include "plugin/VozaruzArorary/RenderingContext.h"
#include "plugin/sdk/PICalls.h"

#include <cstdint>

namespace acrobat {

// The pointer returned is not empty even when the host cannot make the document: the object is
// then registered without one, and its getPDDoc() is null.
AcrobatDocumentPtr AcrobatFactory::newDocument(const std::string& title)
{
    return make<AcrobatDocument>(handleKind::document, title);
}

// The handle is drawn only once the file has opened.
std::tuple<AcrobatDocumentPtr, std::string> AcrobatFactory::loadDocument(const std::string& path)
{
    const toolbox::error::caller where(
        "std::tuple<AcrobatDocumentPtr, std::string> acrobat::AcrobatFactory::loadDocument(const std::string &)",
        std::this_thread::get_id());
    AcrobatDocumentPtr document;
    std::string failure;
    runInHostFrame(
        [&] {
            // The false declines a repair, so a file that needs one counts as a failed load. The
            // temporary path name lives until the call has returned.
            const PDDoc opened = PDDocOpen(path::PathName::posix(path).get(), nullptr, nullptr, false);
            document = make<AcrobatDocument>(handleKind::document, opened);
            // The document object holds its own reference.
            PDDocClose(opened);
        },
        [&] {
            const std::string text = debug::GetCurrentExceptionMessageString();
            toolbox::error::report("Failed to load document " + path, text, where, toolbox::error::event::warning);
            failure = "Failed to load document " + path + ", " + text;
        });
    return {document, failure};
}

AcrobatDocumentPtr AcrobatFactory::getActiveDocument()
{
    const AVDoc active = AVAppGetActiveDoc();
    if (!active)
        return nullptr;
    // Each call draws a new handle, so asking twice for the same active document registers two
    // objects. AVDocGetPDDoc gives no reference of its own, hence no PDDocClose here as in
    // loadDocument.
    return make<AcrobatDocument>(handleKind::document, AVDocGetPDDoc(active));
}

bool AcrobatFactory::hasActiveDocument() const
{
    return AVAppGetActiveDoc() != nullptr;
}

bool AcrobatFactory::activeDocumentCanBeCopied() const
{
    const AVDoc active = AVAppGetActiveDoc();
    // Without an active document the && stops before AVDocGetPDDoc is asked about a null window.
    return active && pagesMayBeCopied(AVDocGetPDDoc(active));
}

// The application sends the size: its bytes must be addressable in one piece.
std::shared_ptr<AcrobatDrawingContext> AcrobatFactory::createDrawingContext(std::size_t width, std::size_t height)
{
    // Dividing rather than multiplying keeps huge sizes from wrapping round. For width 1000 the
    // bound is 2147483647 / 3 / 1000 = 715827 rows, or 2147481000 bytes; one row more is refused.
    // A width of 0 skips the division and passes.
    constexpr std::uint64_t limit = 0x7FFFFFFF;
    if (width > 0 && height > limit / 3 / width)
        throw std::runtime_error("Drawing context is too large.");
    return make<RenderingContext>(handleKind::drawingContext, width, height);
}

std::shared_ptr<AcrobatOStream> AcrobatFactory::createOStream(const std::string& title)
{
    // The stream's constructor calls newDocument, so the output is registered before the stream
    // itself.
    return make<AcrobatOStream>(handleKind::outputStream, title);
}

} // namespace acrobat
