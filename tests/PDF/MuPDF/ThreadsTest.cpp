#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDocumentColorManager.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace {

QByteArray markerPdf()
{
    auto objects =
        mupdf::test::pageTree({"/MediaBox [0 0 100 100] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >>"});
    objects.push_back(mupdf::test::streamObject("", "1 0 0 rg 10 10 10 10 re f BT /F1 20 Tf 30 30 Td (Ag) Tj ET"));
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return mupdf::test::buildPdf(objects);
}

} // namespace

// Threads work on their own documents at once, and on a shared one under its
// lock, each through its own MuPDF context sharing the fonts and caches.
TEST(Threads, DocumentsAreUsedFromManyThreads)
{
    mupdf::Library library;
    library.initialize();
    const QByteArray bytes = markerPdf();
    const pdf::IPDFDocumentPtr shared = library.loadDocument(bytes, "shared.pdf");
    std::atomic<int> red{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            const pdf::IPDFDocumentPtr own = library.loadDocument(bytes, "own.pdf");
            for (int i = 0; i < 20; ++i) {
                for (const auto& document : {own, shared}) {
                    auto lock = pdf::DocumentLock::acquire(document->getMutex(), "Threads::render()");
                    auto context = library.createDrawingContext({100, 100}, false);
                    context->clear({255, 255, 255, 255});
                    context->drawPage(document->getPage(0), {});
                    if (context->getBitmap()->getImage().pixelColor(15, 84) == QColor(255, 0, 0))
                        ++red;
                }
            }
            auto stream = library.createOStream("MEMORY");
            stream->beginPage({0, 0, 100, 100}, pdf::eRotation::Rotation0);
            stream->addPageFreeform({own->getPage(0), {}, {{0, 0}, {0, 100}, {100, 100}, {100, 0}}});
            stream->endPage();
            EXPECT_EQ(stream->finalizeAndReturnDocument()->getPageCount(), 1u);
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(red.load(), 4 * 20 * 2);
    library.finalize();
}

// The colour manager and its colours are asked for from worker threads at
// once: every thread gets the one manager of the document and its one spot.
TEST(Threads, ColorManagerIsMadeOnceForConcurrentCallers)
{
    // Many pages, so that the first caller's scan takes a while.
    const std::vector<std::string> pages(
        300, "/MediaBox [0 0 10 10] /Resources << /ColorSpace << /CS0 [/Separation /Spot /DeviceCMYK "
             "<< /FunctionType 2 /Domain [0 1] /C1 [0 0 0 1] /N 1 >>] >> >>");
    const auto objects = mupdf::test::pageTree(pages);
    mupdf::Library library;
    const pdf::IPDFDocumentPtr document = library.loadDocument(mupdf::test::buildPdf(objects), "spots.pdf");
    std::atomic<int> waiting{8};
    std::vector<pdf::IPDFDocumentColorManagerPtr> managers(8);
    std::vector<std::size_t> spots(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (--waiting; waiting > 0;)
                std::this_thread::yield();
            managers[size_t(t)] = document->getColorManager();
            spots[size_t(t)] = managers[size_t(t)]->separationColors().size();
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < managers.size(); ++t) {
        EXPECT_EQ(managers[t], managers.front());
        EXPECT_EQ(spots[t], 1u);
    }
}

// A process-wide holder (as the service registry is) releases its documents at
// exit, after the main thread's context has gone with its thread-local storage.
TEST(Threads, DocumentsHeldUntilExitAreReleased)
{
    EXPECT_EXIT(
        {
            static const pdf::IPDFDocumentPtr held = mupdf::Library().createDocument();
            std::exit(held ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The streamer holds a source's lock while it asks for the source's colour
// manager and places its pages; the first call must not take the lock again.
TEST(Threads, HolderOfASourcesLockMakesItsColourManagerAndPlacesItsPages)
{
    const auto objects =
        mupdf::test::pageTree({"/MediaBox [0 0 10 10] /Resources << /ColorSpace << /CS0 [/Separation /Spot /DeviceCMYK "
                               "<< /FunctionType 2 /Domain [0 1] /C1 [0 0 0 1] /N 1 >>] >> >>"});
    mupdf::Library library;
    const pdf::IPDFDocumentPtr source = library.loadDocument(mupdf::test::buildPdf(objects), "spots.pdf");
    std::promise<pdf::IPDFDocumentColorManagerPtr> made;
    std::thread streamer([&] {
        const auto lock = pdf::DocumentLock::acquire(source->getMutex(), "Streamer::writeSheet()");
        const pdf::IPDFDocumentColorManagerPtr manager = source->getColorManager();
        auto stream = library.createOStream("MEMORY");
        stream->beginPage({0, 0, 20, 20}, pdf::eRotation::Rotation0);
        stream->addPage({source->getPage(0), {0, 0, 20, 20}, {0, 0, 10, 10}});
        stream->endPage();
        stream->finalizeAndReturnDocument();
        made.set_value(manager);
    });
    std::future<pdf::IPDFDocumentColorManagerPtr> result = made.get_future();
    // The limit only ends the test when the thread is stuck on its own lock.
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        streamer.detach();
        FAIL() << "the holder of the source's lock is stuck";
    }
    streamer.join();
    const pdf::IPDFDocumentColorManagerPtr manager = result.get();
    EXPECT_EQ(manager, source->getColorManager());
    EXPECT_EQ(manager->separationColors().size(), 1u);
}
