#include "PDF/MuPDF/DocumentFile.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageTree.h"
#include "PDF/MuPDF/QtFileStream.h"
#include "PDF/MuPDF/StreamBridge.h"
#include "toolbox/qt/ui/ThreadWork.h"

#include <mupdf/pdf.h>

namespace mupdf {
namespace {

// The number for developers, what it means for everyone else.
const char* plainMeaning(LoadError error)
{
    return error == LoadError::Password ? "the file needs a password" : "the file is not a PDF or is damaged";
}

[[noreturn]] void failLoading(const std::string& name, LoadError error, const std::string& reason = "")
{
    const std::string message = loadFailure(name, error) + reason;
    throw toolbox::error::exception(message.c_str(), false);
}

} // namespace

std::string loadFailure(const std::string& name, LoadError error)
{
    return "Loading file '" + name + "' failed, pdf_open_document_with_stream() returned error #" +
           std::to_string(static_cast<int>(error)) + " — " + plainMeaning(error);
}

DocumentHandle openDocument(std::unique_ptr<SeekableReadStream> source, const std::string& name)
{
    StreamHandle stream = openReadStream(std::move(source));
    fz_stream* input = stream.get();
    DocumentHandle document;
    try {
        document.reset(guarded([&](fz_context* ctx) { return pdf_open_document_with_stream(ctx, input); }));
    } catch (const Error&) {
        failLoading(name, LoadError::Format);
    }
    pdf_document* opened = document.get();
    if (guarded([&](fz_context* ctx) { return pdf_needs_password(ctx, opened); }))
        failLoading(name, LoadError::Password);
    // Refused here rather than opened as a document of no pages, or of pages that fail one by one.
    const PageTreeWalk walk = walkPageTree(opened, [](pdf_obj*) {});
    switch (walk.shape) {
    case PageTreeShape::Missing:
        failLoading(name, LoadError::Format, ": its page tree is damaged.");
    case PageTreeShape::Loops:
        failLoading(name, LoadError::Format, ": its page tree loops.");
    case PageTreeShape::Sound:
        break;
    }
    if (walk.countsAgree)
        return document;
    // MuPDF then numbers the pages up to the tree's /Count; every page is given
    // a place up front, so a count beyond the pages there are must not be taken.
    const int counted = guarded([&](fz_context* ctx) { return pdf_count_pages(ctx, opened); });
    if (counted < 0 || std::uint64_t(counted) > walk.pages) {
        failLoading(name, LoadError::Format,
                    ": its page tree counts " + std::to_string(counted) + " pages but holds " +
                        std::to_string(walk.pages) + ".");
    }
    return document;
}

DocumentHandle createDocument()
{
    return DocumentHandle(guarded([](fz_context* ctx) { return pdf_create_document(ctx); }));
}

void saveDocument(pdf_document* document, const std::string& path)
{
    QtFileStream file(path, QIODevice::WriteOnly | QIODevice::Truncate);
    std::string failure;
    try {
        OutputBridge output(file);
        fz_output* out = output.get();
        guarded([&](fz_context* ctx) {
            pdf_write_options options = pdf_default_write_options;
            options.do_compress = 1;
            pdf_write_document(ctx, document, out, &options);
        });
        output.close();
    } catch (const Error& error) {
        // The file's temporary copy goes with it; the old file stays.
        if (toolbox::qt::ui::ThreadWork::givenUp())
            throw toolbox::qt::ui::OperationCanceled("cancelled");
        // A failed write of the file says why better than the engine's "cannot write output".
        failure = file.errorString().empty() ? error.what() : file.errorString();
    }
    if (failure.empty() && !file.commit())
        failure = file.errorString();
    if (!failure.empty()) {
        const std::string message = "Failed to save file '" + path + "': " + failure;
        throw toolbox::error::exception(message.c_str(), false);
    }
}

} // namespace mupdf
