/*
 * Runs SourceManager against a fake engine whose files are entries in a map, with a real document
 * model behind it. The fixture sets the service hooks and the engine before it starts the
 * services, then records the messages the manager publishes. Preprocessors are plain functions:
 * the hook looks up an item's position in the model's list and calls the step at the same
 * position. The tests open a source, let the chain change the page entries, and compare the
 * processed view with the untouched source document. Failures are checked for what they leave in
 * place as well as for what they report.
 */
#include "PDF/Objects/SourceManager.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Info.h"
#include "PDF/Objects/PDFDocumentAdapter.h"
#include "PDF/Objects/PreprocessorException.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "basics/MessageDispatcher.h"
#include "tests/PDF/Objects/FakeLibrary.h"
#include "tests/PDF/Objects/LockProbe.h"
#include "tests/support/QStringPrinting.h"
#include "toolbox/error/event.h"

#include <gtest/gtest.h>

#include <QUndoStack>

using namespace pdf;
using pdf::preprocessor::PageEntry;
using pdf::test::fakePage;
using pdf::test::FakePageSpec;

namespace {

const char* const sourcePath = "/jobs/source.pdf";
using Step = std::function<void(std::vector<PageEntry>&)>;

class SourceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app::model::registerMetaTypes();
        document = std::make_shared<app::model::FVDocument>(toolbox::qt::model::UndoStackPtr(new QUndoStack));
        ServiceHooks& hooks = ServiceHooks::instance();
        // The hook reads the member at the time of the call, so the services reach whatever
        // document the fixture holds then.
        hooks.workingDocument = [this] { return document; };
        hooks.applyPreprocessor = [this](std::vector<PageEntry>& pages,
                                         const app::model::PreprocessorParametersPtr& item) {
            // An item that is not in the list gives index -1, which becomes a huge std::size_t.
            // at() then throws, where operator[] would read outside the vector.
            steps.at(std::size_t(preprocessors()->preprocessors().indexOf(item)))(pages);
        };
        engine = pdf::test::installFakeEngine();
        // The trim box of page 0 measures 550 - 50 = 500 by 750 - 50 = 700, while its media box is
        // 600 x 800. The two differ so that the tests can tell which one a size was taken from.
        engine->files[sourcePath] = {
            fakePage({0, 0, 600, 800}).with(ePageBoxType::TrimBox, {50, 50, 550, 750}),
            fakePage({0, 0, 600, 800}),
            fakePage({0, 0, 300, 300}),
        };
        // The hooks and the engine are in place by now, so anything the services ask for while
        // starting is answered by the fakes.
        Services::instance().init(Services::inProcessEngine, "");
        sources = Services::sourceManager();
        for (const char* subject :
             {"pdf::SourceManager::SourcePDFsChanged", "pdf::SourceManager::PreprocessorIssuesChanged"})
            MessageDispatcher::instance().registerListener(
                subject, [this, subject](MessageDispatcher::SenderPtr sender, const QVariant&) {
                    EXPECT_EQ(sender, sources.get());
                    // Both listeners append to one vector, which records the order of the messages
                    // as well as their number.
                    published.push_back(subject);
                });
    }

    // Services is shared by the whole process, so it is shut down after each test and the next
    // SetUp starts it afresh.
    void TearDown() override { Services::instance().finalize(); }

    app::model::DocumentModel& model() { return *app::model::getDocumentModel(document.get()); }
    std::shared_ptr<app::model::PreprocessorsList> preprocessors() { return model().preprocessorsList(); }

    // One preprocessor item per step, run by the preprocessor hook.
    QList<app::model::PreprocessorParametersPtr> addItems(std::vector<Step> itemSteps)
    {
        // The steps must be stored before the first item is appended. With a source open, a change
        // of the list runs the chain at once, and the hook would not find the new item's step.
        steps = std::move(itemSteps);
        // The list grows one item at a time, so an open source is processed with item 0 alone
        // before item 1 exists. Items match their steps by position, which requires the list to be
        // empty at the start.
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_TRUE(preprocessors()->append(QStringLiteral("app::model::ScriptParameters")));
        return preprocessors()->preprocessors();
    }

    // Makes a step that throws without touching the pages. In the tests below status 3 marks the
    // item as having errors and drops the chain's result, while status 2 is noted as a warning and
    // the result is kept.
    static Step failing(std::int32_t status, const char* message)
    {
        return [=](std::vector<PageEntry>&) { throw preprocessor::preprocessor_exception(status, message); };
    }

    // The copy still refers to source page 0, so three pages become four and the last one has
    // index 0. push_back may be given an element of the same vector, even when it has to
    // reallocate.
    static void duplicateFirstPage(std::vector<PageEntry>& pages) { pages.push_back(pages.front()); }

    std::shared_ptr<app::model::FVDocument> document;
    std::shared_ptr<pdf::test::FakeLibrary> engine;
    std::shared_ptr<SourceManager> sources;
    // The step at index i belongs to the item at index i of the preprocessors list.
    std::vector<Step> steps;
    std::vector<std::string> published;
};

const std::vector<std::string> bothMessages{"pdf::SourceManager::SourcePDFsChanged",
                                            "pdf::SourceManager::PreprocessorIssuesChanged"};

} // namespace

TEST_F(SourceManagerTest, OpenedSourceIsSeenThroughTheView)
{
    EXPECT_FALSE(sources->document());
    const IPDFDocumentPtr processed = sources->openSource(sourcePath);
    ASSERT_TRUE(processed);
    EXPECT_EQ(processed, sources->document());
    ASSERT_TRUE(std::dynamic_pointer_cast<PDFDocumentAdapter>(processed));
    EXPECT_EQ(processed->getPageCount(), 3u);
    EXPECT_EQ(processed->getPage(2)->getBox(ePageBoxType::MediaBox), (RectTemplate<double>{0, 0, 300, 300}));
    EXPECT_EQ(Services::fileManager()->sourceDocuments(), QList<IPDFDocumentPtr>{sources->sourceDocument()});
    // Compares the whole record, so each message has to come once and in this order.
    EXPECT_EQ(published, bothMessages);
    EXPECT_EQ(model().sourcePageSize(), QSizeF(500, 700));
    EXPECT_TRUE(sources->preprocessorIssues().isEmpty());
}

// A quarter turn swaps the 500 x 700 trim size and a half turn leaves it as it is. An angle of
// -270 ends in the same position as 90, so it has to swap the sides too.
TEST_F(SourceManagerTest, SourcePageSizeFollowsTheFirstPagesTurn)
{
    struct Case
    {
        std::int32_t angle;
        QSizeF size;
    };
    sources->openSource(sourcePath);
    for (const Case& example : {Case{90, {700, 500}}, Case{180, {500, 700}}, Case{-270, {700, 500}}}) {
        addItems({[&](std::vector<PageEntry>& pages) { pages.front().angle = example.angle; }});
        sources->reprocess();
        EXPECT_EQ(model().sourcePageSize(), example.size) << example.angle;
        // The next round's item has to land at position 0 again, because addItems replaces the
        // steps. The lambda refers to the loop variable, so its item must not outlive the round
        // either.
        preprocessors()->erase(0);
    }
}

TEST_F(SourceManagerTest, FailingItemIsRecordedAndTheUnprocessedPagesAreUsed)
{
    // The first step has already added a page when the second one fails. A count of 4 would mean
    // that a half-finished result was used; 3 means the source's own pages.
    const auto items = addItems({duplicateFirstPage, failing(3, "Script 2: the script failed"), duplicateFirstPage});
    items[0]->setIssues({"old"}, true);
    items[2]->setIssues({"old"}, true);

    const IPDFDocumentPtr processed = sources->openSource(sourcePath);
    EXPECT_EQ(processed->getPageCount(), 3u);
    const QList<SourceManager::Issue> issues = sources->preprocessorIssues();
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0].status, 3);
    EXPECT_EQ(issues[0].message, "Script 2: the script failed");
    EXPECT_EQ(items[1]->issues(), QStringList{"Script 2: the script failed"});
    EXPECT_TRUE(items[1]->hasErrors());
    // Issues from an earlier run are cleared on enabled items on both sides of the failing one, so
    // item 2 loses its old error although it comes after the failure.
    for (int cleared : {0, 2}) {
        EXPECT_TRUE(items[cleared]->issues().isEmpty());
        EXPECT_FALSE(items[cleared]->hasErrors());
    }
}

TEST_F(SourceManagerTest, WarningKeepsTheChainsResultAndDisabledItemsKeepTheirIssues)
{
    const auto items = addItems({duplicateFirstPage, failing(2, "Script 2: look again"), failing(3, "never run")});
    items[2]->setEnabled(false);
    items[2]->setIssues({"from before"}, true);

    const IPDFDocumentPtr processed = sources->openSource(sourcePath);
    // Three source pages plus the duplicate from the first step: the warning thrown by the second
    // step does not undo it.
    EXPECT_EQ(processed->getPageCount(), 4u);
    EXPECT_EQ(processed->getPage(3)->getIndex(), 0u);
    EXPECT_EQ(sources->preprocessorIssues().size(), 1);
    EXPECT_FALSE(items[1]->hasErrors());
    // A disabled item takes no part in the run, so its old issue is neither cleared nor replaced.
    EXPECT_EQ(items[2]->issues(), QStringList{"from before"});
}

TEST_F(SourceManagerTest, ChainLeavingNoPagesFallsBackToTheSource)
{
    // Without the fallback the view would have 0 pages; the 3 counted here are the source's.
    addItems({[](std::vector<PageEntry>& pages) { pages.clear(); }});
    EXPECT_EQ(sources->openSource(sourcePath)->getPageCount(), 3u);
}

TEST_F(SourceManagerTest, SourceWithoutPagesGivesAnEmptyView)
{
    engine->files["/jobs/empty.pdf"] = {};
    // A value other than the expected 100 x 100, so the check proves that opening the file wrote
    // the size.
    model().setSourcePageSize(1, 1);
    const IPDFDocumentPtr processed = sources->openSource("/jobs/empty.pdf");
    EXPECT_EQ(processed->getPageCount(), 0u);
    EXPECT_EQ(model().sourcePageSize(), QSizeF(100, 100));
}

TEST_F(SourceManagerTest, ClosingRemovesTheSourceQuietly)
{
    sources->openSource(sourcePath);
    published.clear();
    // An empty path closes the current source and returns null. The record was cleared just
    // before, so any message sent by closing would show up below.
    EXPECT_FALSE(sources->openSource(QString()));
    EXPECT_FALSE(sources->document());
    EXPECT_FALSE(sources->sourceDocument());
    EXPECT_TRUE(Services::fileManager()->files().isEmpty());
    EXPECT_TRUE(published.empty());
}

TEST_F(SourceManagerTest, ReopeningTheSameFileLoadsItAnew)
{
    const IPDFDocumentPtr first = sources->openSource(sourcePath);
    const IPDFDocumentPtr second = sources->openSource(sourcePath);
    // Two loads show that the second call did not reuse the open document. `first` is still held,
    // so the pointer comparison cannot be misled by a reused address.
    EXPECT_EQ(engine->loads, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(Services::fileManager()->sourceDocuments().size(), 1);
}

TEST_F(SourceManagerTest, FileThatCannotOpenKeepsThePreviousSource)
{
    const IPDFDocumentPtr processed = sources->openSource(sourcePath);
    const IPDFDocumentPtr source = sources->sourceDocument();
    published.clear();
    // This path has no entry in the engine's map, so loading fails.
    EXPECT_THROW(sources->openSource("/jobs/missing.pdf"), std::runtime_error);
    EXPECT_EQ(sources->document(), processed);
    EXPECT_EQ(sources->sourceDocument(), source);
    EXPECT_EQ(Services::fileManager()->sourceDocuments(), QList<IPDFDocumentPtr>{source});
    EXPECT_TRUE(published.empty());
}

TEST_F(SourceManagerTest, UnknownPreprocessorStopsTheRunAndKeepsThePreviousView)
{
    std::vector<toolbox::error::event> reported;
    toolbox::error::dispatcher::instance().addCourier(
        [&reported](const toolbox::error::event& event) { reported.push_back(event); });
    // Opened before the items are added, so that each append already runs the chain.
    sources->openSource(sourcePath);
    addItems({failing(2, "Script 1: noted"),
              [](std::vector<PageEntry>&) { throw std::runtime_error("Unknow PDF Preprocessor passed."); }});
    // Adding the second item ran the chain from the model's change notice: reported, not thrown.
    ASSERT_FALSE(reported.empty());
    // The first step's warning is not among the reported events; it goes into the list of
    // preprocessor issues. What arrives here is the second step's exception, once for each run
    // started by a change notice.
    for (const toolbox::error::event& event : reported) {
        EXPECT_EQ(event.message(), "Unknow PDF Preprocessor passed.");
        EXPECT_EQ(event.eventType(), toolbox::error::event::show);
    }

    const IPDFDocumentPtr before = sources->document();
    published.clear();
    // The same failure reaches the caller when reprocess() is called directly, and is reported to
    // the dispatcher when a change notice started the run.
    EXPECT_THROW(sources->reprocess(), std::runtime_error);
    EXPECT_EQ(sources->document(), before);
    // The one issue is the first step's warning. A std::runtime_error is not recorded as an issue
    // of its item.
    EXPECT_EQ(sources->preprocessorIssues().size(), 1);
    EXPECT_TRUE(published.empty());
}

TEST_F(SourceManagerTest, ChangesOfTheListRunThePreprocessorsAgain)
{
    sources->openSource(sourcePath);
    published.clear();
    const auto items = addItems({duplicateFirstPage});
    EXPECT_EQ(sources->document()->getPageCount(), 4u);
    // One append may trigger more than one run, so the number of messages is left open and just
    // the last pair is compared.
    ASSERT_GE(published.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(published.end() - 2, published.end()), bothMessages);

    items[0]->setEnabled(false);
    EXPECT_EQ(sources->document()->getPageCount(), 3u);
}

TEST_F(SourceManagerTest, LoadedPresetBringsItsPreprocessorsList)
{
    addItems({duplicateFirstPage});
    sources->openSource(sourcePath);
    // Detaches the manager from the list while the model keeps it, so processing goes on without
    // items and shows 3 pages. The preset message makes the manager take the model's list again,
    // and the duplicate is back.
    sources->setPreprocessorsList(nullptr);
    EXPECT_EQ(sources->document()->getPageCount(), 3u);
    MessageDispatcher::instance().publish("AppController::PresetLoaded", nullptr, QVariant());
    EXPECT_EQ(sources->document()->getPageCount(), 4u);
}

TEST_F(SourceManagerTest, InfoHandsOutLockedPages)
{
    const Info& info = *Services::info();
    EXPECT_FALSE(info.hasDocument());
    EXPECT_EQ(info.sheetSize(), (SizeTemplate<double>{-1, -1}));
    EXPECT_EQ(info.sheetsCount(), 0);

    // Puts an entry without a source page in front, giving 4 pages. The view's page 0 and the
    // source's page 0 are now different things, which the checks below rely on.
    addItems({[](std::vector<PageEntry>& pages) { pages.insert(pages.begin(), PageEntry{}); }});
    sources->openSource(sourcePath);
    EXPECT_TRUE(info.hasDocument());
    EXPECT_EQ(info.pageCount(), 4u);
    EXPECT_EQ(info.documentFilename(), "fake.pdf");

    // The lock belongs to the source document, not to the processed view. A LockedPage holds it
    // for as long as it lives, hence the inner blocks.
    std::mutex& mutex = sources->sourceDocument()->getMutex();
    {
        // The view's page 0 is blank: the reference is the source file's page 0.
        const Info::LockedPage reference = info.getReferencePage();
        ASSERT_TRUE(reference.page);
        EXPECT_EQ(reference.page->getIndex(), 0u);
        EXPECT_EQ(reference.page->getDocument(), sources->sourceDocument().get());
        EXPECT_TRUE(pdf::test::lockedElsewhere(mutex));
    }
    EXPECT_FALSE(pdf::test::lockedElsewhere(mutex));
    {
        const Info::LockedPage blank = info.getSourcePage(0);
        // A blank entry has no page to hand out, yet the document is locked just the same, so
        // callers must test `page` and still let go of the result.
        EXPECT_FALSE(blank.page);
        EXPECT_TRUE(pdf::test::lockedElsewhere(mutex));
    }
    EXPECT_EQ(info.referencePageSize(), (SizeTemplate<double>{500, 700}));

    // These hooks are set long after the services started and still take effect, so Info calls
    // them on each request instead of keeping a value.
    ServiceHooks::instance().sheetSize = [] { return SizeTemplate<double>{1000, 700}; };
    ServiceHooks::instance().sheetsCount = [] { return 12; };
    EXPECT_EQ(info.sheetSize(), (SizeTemplate<double>{1000, 700}));
    EXPECT_EQ(info.sheetsCount(), 12);
}
