/*
 * Checks what the preflight indicators report about source pages and source files, comparing both
 * the status and the full message text. A test builds small PDFs from page strings or named
 * standards, opens or registers them, runs an indicator by its place in the list and reads the
 * result back from it. In the plain fixture one run must finish the check. The interface fixture
 * changes the run mode first, so the page checks depend on a scan in the background and the tests
 * have to poll until it is over.
 */
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/IndicatorUnsupportedPDFElements.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "app/model/preprocessors/ScriptParameters.h"

#include "tests/PDF/Objects/Eventually.h"
#include "tests/PDF/Preview/PreflightJob.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace pdf;
using namespace pdf::preflight;
using pdf::test::annotatedPage;
using pdf::test::plainPage;

// Handed to check() as the place of the indicator. The numbers are kept here by hand, so they have
// to follow any change in the order of the checks.
constexpr int unsupportedElements = 0;
constexpr int pageSizes = 1;
constexpr int strictStandards = 4;

// Has no line break at its end because it closes the message; the page line put in front of it
// brings its own.
const QString notCopied = QStringLiteral("These elements are not supported and will not be copied to the output file.");

class SourceChecks : public test::PreflightJob
{
protected:
    // Runs the check once; it must finish.
    void update(int place) { EXPECT_TRUE(check(place).runUpdate()); }
};

struct AnnotationCase
{
    // Becomes part of the test name through the generator below, so it must be unique and may hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<int> annotated; // 1-based
    int pageCount;
    // The page list exactly as the message shows it, including the "and more" ending when the list
    // is cut.
    const char* pages;
};

class AnnotatedPages : public SourceChecks, public ::testing::WithParamInterface<AnnotationCase>
{ };

TEST_P(AnnotatedPages, AreListedAtMostFive)
{
    const AnnotationCase& example = GetParam();
    std::vector<std::string> pages(example.pageCount, plainPage());
    // Page numbers count from 1 and the vector from 0: pages 3 and 7 of 8 replace entries 2 and 6.
    // There is no range check, so each number must lie between 1 and pageCount.
    for (int page : example.annotated)
        pages[page - 1] = annotatedPage();
    openPages(pages);
    update(unsupportedElements);
    EXPECT_EQ(check(unsupportedElements).status(), Error);
    EXPECT_EQ(check(unsupportedElements).details(),
              QStringLiteral("PDF annotations found at page(s) %1\n").arg(example.pages) + notCopied);
}

// Five and six annotated pages sit on either side of the limit: five are listed in full, while the
// sixth is replaced by "and more".
INSTANTIATE_TEST_SUITE_P(SourceChecks, AnnotatedPages,
                         ::testing::Values(AnnotationCase{"TwoPages", {3, 7}, 8, "3, 7"},
                                           AnnotationCase{"FivePages", {1, 2, 3, 4, 5}, 5, "1, 2, 3, 4, 5"},
                                           AnnotationCase{"SixPages", {1, 2, 3, 4, 5, 6}, 6, "1, 2, 3, 4, 5 and more"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The script puts the source pages in the order 1, 3, 4, 2. The annotated page 2 thus comes out as
// page 4, and the message gives the new position first and the source page in brackets: "4 (2)".
TEST_F(SourceChecks, PreprocessedPagesNameTheirSourcePage)
{
    openPages({plainPage(), annotatedPage(), plainPage(), plainPage()});
    const auto list = model().preprocessorsList();
    // The next statement takes the last entry of the list, so the test must stop here if nothing
    // was appended.
    ASSERT_TRUE(list->append(QStringLiteral("app::model::ScriptParameters")));
    std::dynamic_pointer_cast<app::model::ScriptParameters>(list->preprocessors().last())
        ->setScript(QStringLiteral("for (const i of [0, 2, 3, 1]) fv.add(fv.pages[i])"));
    update(unsupportedElements);
    EXPECT_EQ(check(unsupportedElements).details(), "PDF annotations found at page(s) 4 (2)\n" + notCopied);
}

TEST_F(SourceChecks, CleanSourcePassesBothPageChecks)
{
    openPages({plainPage(), plainPage()});
    update(unsupportedElements);
    update(pageSizes);
    EXPECT_EQ(check(unsupportedElements).status(), OK);
    EXPECT_EQ(check(unsupportedElements).details(), QStringLiteral("Source PDF contains no unsupported elements"));
    EXPECT_EQ(check(pageSizes).status(), OK);
    EXPECT_EQ(check(pageSizes).details(), QStringLiteral("All the source pages have the same size"));
}

TEST_F(SourceChecks, PagesOfOtherSizesAreWarnedAboutOrRefused)
{
    // Only a MediaBox is given. The trim box named in the messages falls back to it, as PDF
    // defines for a page without its own. 200 × 300 counts as proportional to page 1, the square
    // does not.
    const std::string proportional = "/MediaBox [0 0 200 300]";
    const std::string other = "/MediaBox [0 0 100 100]";
    const QString proportionalText =
        QStringLiteral("These pages are proportional to page 1, but have a different trim box size: 2\n");

    // Page 3 has the size of page 1 and must stay out of the message, which leaves page 2 alone in
    // the list.
    openPages({plainPage(), proportional, plainPage()});
    update(pageSizes);
    EXPECT_EQ(check(pageSizes).status(), Warning);
    EXPECT_EQ(check(pageSizes).details(), proportionalText);

    // With both kinds of deviation present the graver one sets the status, but the message still
    // lists the proportional page first and then pages 3 and 4.
    openPages({plainPage(), proportional, other, other});
    update(pageSizes);
    EXPECT_EQ(check(pageSizes).status(), Error);
    EXPECT_EQ(check(pageSizes).details(),
              proportionalText + "These pages have a different trim box size compared to the page 1: 3, 4\n"
                                 "They are scaled to fit the imposition grid.");
}

TEST_F(SourceChecks, WithoutSourceThePageChecksKeepTheirResult)
{
    for (int place : {unsupportedElements, pageSizes}) {
        // A result these checks would not produce themselves, so finding it again shows that a run
        // without a source finishes and leaves status and details untouched.
        check(place).setStatus(Warning, QStringLiteral("earlier"));
        update(place);
        EXPECT_EQ(check(place).status(), Warning);
        EXPECT_EQ(check(place).details(), QStringLiteral("earlier"));
    }
}

TEST_F(SourceChecks, StrictFilesAreListedOncePerName)
{
    const QString first = test::writePdf("a.pdf", "PDF/X-1a:2001");
    const QString second = test::writePdf("B.pdf", "PDF/X-3:2002");
    const QString generic = test::writePdf("c.pdf");
    const std::shared_ptr<FileManager> files = Services::fileManager();
    int key = 0;
    // Keys 1 and 2 both hold a.pdf, key 3 holds B.pdf and key 4 the generic file. The two entries
    // for a.pdf must give one line in the message.
    for (const QString& path : {first, first, second, generic}) {
        FileManager::sPDFFile file;
        file.document = Services::library()->loadDocument(path.toStdString());
        files->addFile(QString::number(++key), file);
    }
    update(strictStandards);
    EXPECT_EQ(check(strictStandards).status(), Warning);
    // B.pdf is listed ahead of a.pdf although it was added later, which fits an order by character
    // code, where capital letters come before small ones.
    EXPECT_EQ(check(strictStandards).details(), QStringLiteral("Following PDF(s) are declared as strict standard:\n"
                                                               " - %1 is PDF/X-3:2002\n"
                                                               " - %2 is PDF/X-1a:2001\n"
                                                               "Output file will be saved as generic PDF.")
                                                    .arg(second, first));

    // Takes away every strict entry, both of a.pdf included. The generic file stays under key 4,
    // so the OK below is reached with a file still registered.
    files->removeFile(QStringLiteral("3"));
    files->removeFile(QStringLiteral("1"));
    files->removeFile(QStringLiteral("2"));
    update(strictStandards);
    EXPECT_EQ(check(strictStandards).status(), OK);
    EXPECT_EQ(check(strictStandards).details(), QStringLiteral("No source PDF with strict format found"));
}

class SourceChecksInInterface : public SourceChecks
{
protected:
    void SetUp() override
    {
        // Has to precede the base SetUp, so that whatever is started there already finds the
        // interface mode.
        runMode = ServiceHooks::eRunMode::Interface;
        SourceChecks::SetUp();
    }
};

TEST_F(SourceChecksInInterface, PageChecksWaitForTheBackgroundScan)
{
    // Declared outside the block because the same indicator must first report that it is waiting
    // and later deliver the result.
    IndicatorUnsupportedPDFElements waiting;
    {
        // Taken before the pages are opened, so the scan cannot end ahead of the first update.
        // Leaving the block destroys the guard and lets the scan go on.
        const Scanner::PausePtr pause = Services::scanner()->pause();
        openPages({plainPage(), annotatedPage()});
        EXPECT_FALSE(waiting.runUpdate());
        EXPECT_EQ(waiting.status(), Checking);
        EXPECT_EQ(waiting.details(), QStringLiteral("PDF scanning is in progress."));
    }
    // The update itself is the polled condition: it returns false while the scan runs and true
    // once the result stands.
    EXPECT_TRUE(test::eventually([&] { return waiting.runUpdate(); }));
    EXPECT_EQ(waiting.details(), "PDF annotations found at page(s) 2\n" + notCopied);
}

TEST_F(SourceChecksInInterface, DashboardFollowsTheSourceInTheBackground)
{
    openPages({plainPage(), annotatedPage()});
    // No update is called by the test, so the dashboard has to react by itself. The status alone
    // is not enough to wait for, as it could be read while checks are still running.
    EXPECT_TRUE(test::eventually([&] { return dashboard().status() == Error && !dashboard().isChecking(); }));
    EXPECT_EQ(check(unsupportedElements).details(), "PDF annotations found at page(s) 2\n" + notCopied);

    // A second source must turn the Error into OK, which shows that the result of the first one is
    // not kept.
    openPages({plainPage(), plainPage()});
    EXPECT_TRUE(test::eventually([&] { return dashboard().status() == OK && !dashboard().isChecking(); }));
}

} // namespace
