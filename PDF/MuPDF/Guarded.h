#pragma once

#include "toolbox/error/exception.h"

#include <string>
#include <type_traits>

typedef struct fz_context fz_context;

namespace mupdf {

// A MuPDF failure, carrying MuPDF's message and error code (FZ_ERROR_*).
class Error : public toolbox::error::exception
{
public:
    Error(int code, const std::string& message);

    int code() const { return m_code; }

private:
    int m_code;
};

using GuardedBody = void (*)(fz_context*, void*);

// Runs body inside fz_try on the thread's context and turns a MuPDF error into
// mupdf::Error once MuPDF's try frame has been left.
void runGuarded(GuardedBody body, void* data);

// Runs a callable made only of MuPDF calls and plain locals. MuPDF unwinds with
// longjmp, which skips C++ destructors, so the callable and what it returns must
// be trivially destructible; capture by reference.
template <class Body>
auto guarded(Body&& body)
{
    using Callable = std::remove_reference_t<Body>;
    using Result = std::invoke_result_t<Callable&, fz_context*>;
    static_assert(std::is_trivially_destructible_v<Callable>, "a guarded body must not own objects with destructors");
    if constexpr (std::is_void_v<Result>) {
        runGuarded([](fz_context* ctx, void* data) { (*static_cast<Callable*>(data))(ctx); }, &body);
    } else {
        static_assert(std::is_trivially_destructible_v<Result>, "a guarded body must return a plain value");
        struct Call
        {
            Callable* body;
            Result result;
        } call{&body, Result{}};
        runGuarded(
            [](fz_context* ctx, void* data) {
                auto* c = static_cast<Call*>(data);
                c->result = (*c->body)(ctx);
            },
            &call);
        return call.result;
    }
}

} // namespace mupdf
