/*
 * Tests how a WorkingModalDialog session runs and ends. runModalSession() returns only when the
 * session is over, so a test that runs one first queues calls with post(), which act during the
 * run; what they recorded is checked afterwards.
 */
#include "plugin/WorkingModalDialog/WorkingModalDialog.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

using acrohost::Host;
using acrohost::test::HostSession;
using acrohost::test::windowTitles;

namespace {

// The call never runs inside post() itself, only when the application's thread next serves its
// events.
void post(std::function<void()> call)
{
    QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
}

} // namespace

TEST(WorkingModalDialog, RunsUntilAQueuedCallStopsItAndServesTheQueueMeanwhile)
{
    HostSession session;
    WorkingModalDialog dialog;
    std::vector<std::string> calls;
    QSize shownSize;
    Qt::WindowFlags shownFlags;
    post([&] {
        calls.push_back("first");
        // Size and flags are copied during the run, as the window no longer exists when they are
        // checked.
        if (const QWidget* shown = QApplication::activeModalWidget()) {
            shownSize = shown->size();
            shownFlags = shown->windowFlags();
        }
        post([&] {
            calls.push_back("second");
            dialog.stopModalSession();
            // Queued after the stop, so it must not run before runModalSession() returns; "after"
            // is therefore missing from the expected calls.
            post([&] { calls.push_back("after"); });
        });
    });
    dialog.runModalSession();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(shownSize, QSize(640, 160)) << "the picture's size at a device pixel ratio of 1";
    EXPECT_TRUE(shownFlags & Qt::FramelessWindowHint);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "the window is gone";
}

TEST(WorkingModalDialog, StoppingBringsTheActiveDocumentsWindowToTheFront)
{
    HostSession session;
    Host& host = session.host();
    const auto document = [](const char* name) {
        return mupdf::test::writeTempFile(name, acrohost::test::onePage("/MediaBox [0 0 10 10]"));
    };
    EXPECT_EQ(acrohost::test::raiseMessage([] { WorkingModalDialog().stopModalSession(); }), "no raise")
        << "nothing to do without a document";

    const AVDoc active = host.openInWindow(document("active.pdf"));
    host.openInWindow(document("other.pdf"));
    // Puts key and front on different windows, so that the change made by stopping shows.
    AVWindowBecomeKey(AVDocGetAVWindow(active));
    ASSERT_EQ(windowTitles(host), "active.pdf key; other.pdf front; ");
    WorkingModalDialog().stopModalSession();
    EXPECT_EQ(windowTitles(host), "active.pdf front key; other.pdf; ");
}

TEST(WorkingModalDialog, DestroyingItStopsTheRun)
{
    HostSession session;
    auto dialog = std::make_unique<WorkingModalDialog>();
    // The object is destroyed while its runModalSession() is still on the stack, so that method
    // must not touch a member after serving this call.
    post([&] { dialog.reset(); });
    WorkingModalDialog* running = dialog.get();
    running->runModalSession();
    EXPECT_EQ(dialog, nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}
