#include "PDF/MuPDF/Guarded.h"

#include "PDF/MuPDF/Context.h"

#include <mupdf/fitz.h>

namespace mupdf {

Error::Error(int code, const std::string& message)
    : toolbox::error::exception(message.c_str(), false)
    , m_code(code)
{
}

void runGuarded(GuardedBody body, void* data)
{
    fz_context* ctx = context();
    bool failed = false;
    fz_try(ctx)
        body(ctx, data);
    fz_catch(ctx)
        failed = true;
    // Thrown outside the catch block, where MuPDF's try frame is gone.
    if (failed)
        throw Error(fz_caught(ctx), fz_caught_message(ctx));
}

} // namespace mupdf
