/*
 * Checks how the host tracks document windows: their order, which one is key, and which document
 * is active. Documents are opened from temporary files or from a PDDoc in memory, and windowTitles
 * gives the whole state as one line to compare.
 */
#include "plugin/AcrobatAPI/Text.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using acrohost::test::HostSession;
using acrohost::test::raiseMessage;
using acrohost::test::windowTitles;

namespace {

std::string writePdf(const char* name)
{
    return mupdf::test::writeTempFile(name, acrohost::test::onePage("/MediaBox [0 0 10 10]"));
}

} // namespace

TEST(HostViewer, WindowsStackFrontToBackAndOneIsKey)
{
    HostSession session;
    acrohost::Host& host = session.host();
    EXPECT_EQ(AVAppGetActiveDoc(), nullptr);
    const AVDoc first = host.openInWindow(writePdf("first.pdf"));
    const AVDoc second = host.openInWindow(writePdf("second.pdf"));
    EXPECT_EQ(windowTitles(host), "first.pdf; second.pdf front key; ");
    EXPECT_EQ(AVAppGetActiveDoc(), second);

    // Front and key are separate states. Raising the first window leaves the second one key, until
    // BecomeKey moves that as well.
    AVWindowBringToFront(AVDocGetAVWindow(first));
    EXPECT_EQ(windowTitles(host), "first.pdf front; second.pdf key; ");
    AVWindowBecomeKey(AVDocGetAVWindow(first));
    EXPECT_EQ(windowTitles(host), "first.pdf front key; second.pdf; ");
    EXPECT_EQ(AVAppGetActiveDoc(), first);
    EXPECT_EQ(PDDocGetNumPages(AVDocGetPDDoc(first)), 1);

    // The number 99 stands for a handle the host has not given out; it has to raise instead of
    // being followed as a pointer.
    EXPECT_THAT(raiseMessage([] { AVDocGetPDDoc(reinterpret_cast<AVDoc>(99)); }),
                testing::StartsWith("Error occurred, system = ErrSysAcroView"));
    EXPECT_THAT(raiseMessage([] { AVWindowBecomeKey(nullptr); }), testing::EndsWith("Unknown document view."));
}

TEST(HostViewer, AWindowTakesOverTheCallersReference)
{
    HostSession session;
    const PDDoc document = PDDocCreate();
    const acrobat::text::HostText title("Imposed");
    const AVDoc shown = AVDocOpenFromPDDocWithTitle(document, title.text());
    EXPECT_EQ(AVDocGetPDDoc(shown), document);
    EXPECT_EQ(AVAppGetActiveDoc(), shown);
    // The test does not release the document, since its reference has passed to the window.
    EXPECT_EQ(PDDocGetNumPages(document), 0) << "open while the window shows it";
    EXPECT_EQ(windowTitles(session.host()), "Imposed front key; ");
    EXPECT_THAT(raiseMessage([&] { AVDocOpenFromPDDocWithTitle(document, nullptr); }),
                testing::EndsWith("Unknown host text."));
}
