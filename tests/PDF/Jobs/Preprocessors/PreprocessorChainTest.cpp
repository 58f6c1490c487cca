/*
 * Tests the whole chain: a PDF is written by the MuPDF engine, opened as a source, and run through
 * the preprocessors in the working document's list, after which the processed document is read
 * back. Setting a property on a listed item runs the chain, so tests can read issues straight
 * after a setter. When an item fails or the result is empty, the unprocessed pages are imposed.
 * SetUp wires the process-wide services by hand, and TearDown shuts them down again. A last test,
 * outside the fixture, calls applyPreprocessor directly.
 */
#include "PDF/Jobs/JobServices.h"
#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "app/model/preprocessors/PreprocessorKinds.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "tests/PDF/Jobs/Preprocessors/PreprocessorFixture.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

using namespace app::model;
using namespace pdf;

// The preprocessors of the working document run by the source manager on a PDF
// that the MuPDF engine wrote.
class PreprocessorChain : public ::testing::Test
{
protected:
    // The test scripts are short; one that never ends is stopped sooner than a user's.
    static constexpr std::int64_t scriptTimeLimitMs = 500;

    void SetUp() override
    {
        Services::Tuning tuning = measuredTuning;
        tuning.scriptTimeLimitMs = scriptTimeLimitMs;
        // The tuning belongs to a process-wide object, so it outlives this test unless TearDown
        // puts the old values back.
        Services::instance().setTuning(tuning);
        registerMetaTypes();
        document = std::make_shared<FVDocument>(toolbox::qt::model::UndoStackPtr(new QUndoStack));
        ServiceHooks& hooks = ServiceHooks::instance();
        // The hook reads the member on each call rather than holding its own copy of the document.
        hooks.workingDocument = [this] { return document; };
        hooks.engines["mupdf"] = [](const std::string&) { return std::make_shared<mupdf::Library>(); };
        registerJobServices();
        Services::instance().init(Services::inProcessEngine, "");
        // Fetched only after init, once the hooks and the job services have been registered.
        sources = Services::sourceManager();
    }

    void TearDown() override
    {
        Services::instance().finalize();
        Services::instance().setTuning(measuredTuning);
    }

    // A PDF of `count` pages of 300 x 400 points, page i with the trim box (i, i, 200, 300).
    QString sourceFile(int count)
    {
        const std::string path = QDir::temp().filePath(QStringLiteral("source.pdf")).toStdString();
        const IPDFOStreamPtr stream = Services::library()->createOStream(path);
        for (int page = 0; page < count; ++page) {
            stream->beginPage({0, 0, 300, 400}, eRotation::Rotation0);
            // The trim box origin differs on each page, so a test can tell which source page it
            // has been handed.
            stream->setPageBox(ePageBoxType::TrimBox, {double(page), double(page), 200, 300});
            stream->endPage();
        }
        stream->finalizeAndReturnDocument();
        return QString::fromStdString(path);
    }

    // The list creates the item from its class name. The new item is therefore the last one in the
    // list, and the cast gives it back in its own type.
    template <typename Kind>
    std::shared_ptr<Kind> append()
    {
        const std::shared_ptr<PreprocessorsList> list = getDocumentModel(document.get())->preprocessorsList();
        EXPECT_TRUE(list->append(QString::fromLatin1(Kind::staticMetaObject.className())));
        return std::dynamic_pointer_cast<Kind>(list->preprocessors().last());
    }

    // Asks the source manager for the document anew on each call, so the result reflects item
    // changes made since the last one. The values are source page indices from zero, with repeats
    // where a page was duplicated.
    std::vector<std::uint64_t> imposedPages()
    {
        const IPDFDocumentPtr processed = sources->document();
        std::vector<std::uint64_t> indices;
        for (std::uint64_t i = 0; i < processed->getPageCount(); ++i)
            indices.push_back(processed->getPage(i)->getIndex());
        return indices;
    }

    // Initialised when the fixture is constructed, before SetUp shortens the script time limit, so
    // it holds the values to restore.
    const Services::Tuning measuredTuning = Services::tuning();
    std::shared_ptr<FVDocument> document;
    std::shared_ptr<SourceManager> sources;
};

// Room for the test's own work, none for a list of a hundred million entries.
class AddressSpaceLimit
{
public:
    // Caps the address space of the process at its present size plus the headroom in bytes, for as
    // long as the object lives. RLIMIT_AS counts everything already mapped, so the current size
    // has to be read first.
    explicit AddressSpaceLimit(rlim_t headroom)
    {
        getrlimit(RLIMIT_AS, &m_previous);
        std::ifstream status("/proc/self/status");
        std::string field;
        rlim_t kilobytes = 0;
        // Reads word by word up to the label; the next word is the size in kilobytes, hence the
        // factor 1024 below.
        while (status >> field && field != "VmSize:") { }
        status >> kilobytes;
        // The hard limit is passed on unchanged. Lowering it could not be undone by an
        // unprivileged process, and the destructor could not restore the old state.
        const rlimit limit{kilobytes * 1024 + headroom, m_previous.rlim_max};
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_previous); }

private:
    rlimit m_previous{};
};

TEST_F(PreprocessorChain, PreprocessedPagesReachTheImposition)
{
    sources->openSource(sourceFile(3));
    append<DuplicatorParameters>()->setRules("2 1");
    auto splitter = append<SplitterParameters>();
    splitter->setRules("-1..2");
    append<RotatorParameters>()->setAngle(1);

    // The duplicator turns indices 0 1 2 into 0 0 1 2 2. On those five pages -1..2 selects the
    // fifth back to the second, giving 2 2 1 0, which shows that each item works on the output of
    // the one before.
    EXPECT_EQ(imposedPages(), (std::vector<std::uint64_t>{2, 2, 1, 0}));
    EXPECT_TRUE(sources->preprocessorIssues().isEmpty());
    const IPDFPagePtr first = sources->document()->getPage(0);
    EXPECT_EQ(first->getRotation(), eRotation::Rotation90);
    EXPECT_EQ(first->getBox(ePageBoxType::TrimBox), (RectTemplate<double>{2, 2, 200, 300}));
}

TEST_F(PreprocessorChain, FailingItemsFallBackToTheUnprocessedPages)
{
    sources->openSource(sourceFile(3));
    const auto clone = append<DuplicatorParameters>();
    clone->setRules("2");
    const auto splitter = append<SplitterParameters>();
    splitter->setRules("9");
    const auto information = append<InformationParameters>();
    const auto nplus1 = append<Nplus1Parameters>();
    nplus1->setPage(0);

    // One failure is enough to discard the processed list for imposition, including the cloning
    // that succeeded. The chain itself goes on: the splitter's message names 6 pages because it
    // saw the cloned list.
    EXPECT_EQ(imposedPages(), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(splitter->issues(), QStringList{"Split Pages #1: page '9' in rules is out of range [1; 6]."});
    EXPECT_TRUE(splitter->hasErrors());
    EXPECT_EQ(nplus1->issues(), QStringList{"N + 1 Pages #1: page number cannot be 0."});
    EXPECT_TRUE(clone->issues().isEmpty());
    // The item after the failing one still ran on the cloned pages.
    EXPECT_EQ(information->pages(), 6);
    EXPECT_TRUE(information->issues().isEmpty());
    const QList<SourceManager::Issue> issues = sources->preprocessorIssues();
    ASSERT_EQ(issues.size(), 2);
    EXPECT_EQ(issues[0].status, 3);
    EXPECT_EQ(issues[1].message, nplus1->issues().front());

    // With the splitter off, the clones 0 0 1 1 2 2 reach the last item. It takes out the first
    // entry and puts it after each of the other five. The earlier issues must be gone.
    splitter->setEnabled(false);
    nplus1->setPage(1);
    EXPECT_EQ(imposedPages(), (std::vector<std::uint64_t>{0, 0, 1, 0, 1, 0, 2, 0, 2, 0}));
    EXPECT_TRUE(sources->preprocessorIssues().isEmpty());
}

TEST_F(PreprocessorChain, HugeCloneRuleIsRefusedBeforeAnythingIsBuilt)
{
    sources->openSource(sourceFile(200));
    const auto clone = append<DuplicatorParameters>();
    {
        // The rule would turn 200 pages into 200 million entries, far beyond 1 GiB. The limit
        // encloses only the setter, because that is where the chain runs.
        const AddressSpaceLimit limit(1024 * 1024 * 1024);
        clone->setRules("1000000");
    }
    EXPECT_EQ(clone->issues(),
              QStringList{"Clone Pages #1: the rules make more than 1000000 pages, this is not supported."});
    EXPECT_EQ(sources->document()->getPageCount(), 200u);
}

TEST_F(PreprocessorChain, SlicingIntoNoCellsLeavesTheUnprocessedPages)
{
    sources->openSource(sourceFile(2));
    const auto slicing = std::make_shared<folvane::test::UnclampedSlicing>(document.get());
    // No rows means no cells and so an empty list. That is not reported as an issue, yet the
    // source pages are still imposed.
    slicing->setRows(0);
    getDocumentModel(document.get())->preprocessorsList()->append(slicing);
    EXPECT_EQ(imposedPages(), (std::vector<std::uint64_t>{0, 1}));
    EXPECT_TRUE(sources->preprocessorIssues().isEmpty());
}

TEST_F(PreprocessorChain, ScriptThatNeverEndsIsInterrupted)
{
    sources->openSource(sourceFile(2));
    const auto script = append<ScriptParameters>();
    QElapsedTimer clock;
    clock.start();
    script->setScript("var turns = 0;\nwhile (true) { ++turns }");
    // The script runs inside the setter, which therefore returns no earlier than the time limit.
    EXPECT_GE(clock.elapsed(), scriptTimeLimitMs);
    EXPECT_EQ(script->issues(), QStringList{"Script #1: script failed at line 0: Error: Interrupted."});
    EXPECT_EQ(imposedPages(), (std::vector<std::uint64_t>{0, 1}));

    // A corrected script must work after the interruption: its output replaces the page list,
    // leaving just index 1, and the old issue is cleared.
    script->setScript("fv.add(fv.pages[1])");
    EXPECT_EQ(imposedPages(), std::vector<std::uint64_t>{1});
    EXPECT_TRUE(script->issues().isEmpty());
}

TEST(PreprocessorDispatch, ItemOfNoKnownKindIsRefused)
{
    std::vector<preprocessor::PageEntry> entries(2);
    try {
        // An item of the base class matches none of the handled kinds. The call has to throw, so
        // returning normally is recorded as a failure, and the message is compared character by
        // character.
        preprocessor::applyPreprocessor(entries, std::make_shared<PreprocessorParameters>(nullptr));
        ADD_FAILURE() << "applied";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Unknow PDF Preprocessor passed.");
    }
}

} // namespace
