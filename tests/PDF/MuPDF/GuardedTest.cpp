/*
 * Checks that guarded turns a MuPDF error into a C++ exception with the formatted message and
 * code, and that context gives each thread its own fz_context.
 */
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Context.h"

#include <mupdf/fitz.h>

#include <gtest/gtest.h>

#include <thread>

TEST(Guarded, MuPDFErrorBecomesException)
{
    try {
        mupdf::guarded([](fz_context* ctx) { fz_throw(ctx, FZ_ERROR_SYNTAX, "broken %d", 7); });
        FAIL() << "no exception";
    } catch (const mupdf::Error& e) {
        EXPECT_STREQ(e.what(), "broken 7");
        EXPECT_EQ(e.code(), FZ_ERROR_SYNTAX);
        EXPECT_FALSE(e.isFatal());
    }
    // The context is usable after the failure.
    EXPECT_EQ(mupdf::guarded([](fz_context* ctx) { return fz_atoi("42") + (ctx ? 0 : 1); }), 42);
}

TEST(Guarded, EachThreadHasItsOwnContext)
{
    fz_context* mine = mupdf::context();
    fz_context* other = nullptr;
    // Joining first makes it certain that the other thread has stored its pointer before it is
    // compared.
    std::thread([&] { other = mupdf::context(); }).join();
    EXPECT_NE(mine, nullptr);
    EXPECT_NE(mine, other);
    EXPECT_EQ(mine, mupdf::context());
}
