/*
 * Tests the colour self-test at three levels: its fixed list of colours, its comparison and
 * report, and whole runs. A run converts each colour through a LibAccess and hands every
 * difference to a Reporter; here AlteringAccess plants known differences and RecordingReporter
 * keeps what is reported. Whole runs go through pdf::Services, which is initialised with an engine
 * before the run and finalized after it, because the services are shared by the process. Over the
 * pipe, a scripted peer plays the plug-in and echoes the colours.
 */
#include "PDF/Acrobat/TestingPDFL_Colors.h"

#include "PDF/Acrobat/AcrobatEngine.h"
#include "PDF/Acrobat/PipeValues.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/ColorSpace.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"

#include "tests/PDF/Acrobat/PeerTest.h"

#include <gtest/gtest.h>

#include <set>

using acrobat::test::Answer;
using acrobat::test::failureOf;

namespace {

constexpr char kPassed[] = "Running Acrobat tests\nAcrobat tests PASSED\n";
constexpr char kFailed[] = "Running Acrobat tests\nAcrobat tests FAILED\n";
constexpr char kNeedsAcrobat[] = "Acrobat tests need the Acrobat engine";

// Gives every colour back unchanged, except the listed ones (by the order they
// come in), whose last component comes back 0.01 higher.
class AlteringAccess : public test::pdfl::LibAccess
{
public:
    // The base class gets the library from pdf::Services, so objects of this class are made in
    // tests whose SetUp has already initialised the services.
    explicit AlteringAccess(std::set<std::size_t> altered)
        : LibAccess(pdf::Services::library())
        , m_altered(std::move(altered))
    {
    }

    pdf::ColorPtr convertColor(const pdf::ColorPtr& color) override
    {
        // Works on a copy, because the colours passed in belong to the list that all runs share.
        std::vector<float> components = color->components();
        // The counter moves on every call, altered or not, so indices count from 0: {2} changes
        // the third colour. It is never reset, so each run needs a new object.
        if (m_altered.count(m_converted++) != 0)
            components.back() += 0.01f;
        return std::make_shared<pdf::Color>(color->colorSpace(), components);
    }

    std::size_t converted() const { return m_converted; }

private:
    std::set<std::size_t> m_altered;
    std::size_t m_converted = 0;
};

struct Report
{
    std::string file;
    int line;
    std::string text;
};

class RecordingReporter final : public test::pdfl::Reporter
{
public:
    void info(const char* file, int line, const std::string& text) override { infos.push_back({file, line, text}); }
    void failure(const char* file, int line, const std::string& text) override
    {
        failures.push_back({file, line, text});
    }

    std::vector<Report> infos;
    std::vector<Report> failures;
};

class AcrobatSelfTestOnMuPDF : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory has to be registered before init, which picks the engine. A later SetUp
        // simply writes the same key again.
        pdf::ServiceHooks::instance().engines["mupdf"] = [](const std::string&) {
            return std::make_shared<mupdf::Library>();
        };
        pdf::Services::instance().init(pdf::Services::inProcessEngine, "");
    }
    // Leaves no engine behind, which the test that expects a refusal without any engine relies on.
    void TearDown() override { pdf::Services::instance().finalize(); }
};

} // namespace

TEST(AcrobatTestColors, FifteenColoursOfEveryFamilyMadeOnce)
{
    const std::vector<pdf::ColorPtr>& colors = test::pdfl::testColors();
    // Some neighbours read the same, such as the two CalGray entries, because the text leaves out
    // the parameters in which their spaces differ; those are compared separately below.
    const char* const texts[] = {
        "Color: DeviceCMYK [0, 0, 0, 1]",
        "Color: DeviceCMYK [0.1, 0.2, 0.3, 0.4]",
        "Color: DeviceCMYK [0.1, 0.2, 0.3, 0.41]",
        "Color: DeviceGray [0.123]",
        "Color: DeviceGray [0.1234]",
        "Color: DeviceRGB [0.321, 0.123, 0.213]",
        "Color: CalGray [0.75]",
        "Color: CalGray [0.75]",
        "Color: CalRGB [0.1, 0.2, 0.3]",
        "Color: CalRGB [0.1, 0.2, 0.3]",
        "Color: Lab [50, 100, 100]",
        "Color: Lab [50, 100, 100]",
        "Color: ICCBased [1, 0, 0.5]",
        "Color: Separation [0.83]",
        "Color: Separation [0.84]",
    };
    // Must stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(colors.size(), std::size(texts));
    for (std::size_t index = 0; index < colors.size(); ++index)
        EXPECT_EQ(colors[index]->debugString(), texts[index]) << index;

    // The CIE pairs differ in their white and black points (and gamma).
    for (const std::size_t first : {6, 8, 10})
        EXPECT_NE(*colors[first]->colorSpace(), *colors[first + 1]->colorSpace()) << first;
    // Both Separations are in equal spaces "TestSeparation" with the ICCBased space as alternate.
    EXPECT_EQ(*colors[13]->colorSpace(), *colors[14]->colorSpace());
    EXPECT_EQ(colors[13]->colorSpace()->info()->separationName(), "TestSeparation");
    // A Separation array holds its own type, the colorant name, the alternate space and the tint
    // transform, so the alternate is element 2.
    EXPECT_TRUE(pdf::ColorSpaceInfo::create(colors[13]->colorSpace()->data().toList()[2])->type() ==
                pdf::eColorSpaceType::ICCBased);

    // Comparing addresses shows that the list is built once and then shared.
    EXPECT_EQ(&test::pdfl::testColors(), &colors);
}

TEST_F(AcrobatSelfTestOnMuPDF, EveryColourIsTriedAndEachDifferenceReported)
{
    const struct
    {
        // Indices of the colours to alter, counted from 0 like the number after "#" in the
        // expected messages.
        std::set<std::size_t> altered;
        const char* report;
        std::vector<std::string> messages;
    } cases[] = {
        {{}, kPassed, {}},
        {{2}, kFailed, {"# 2, DeviceCMYK"}},
        {{0, 14}, kFailed, {"# 0, DeviceCMYK", "# 14, Separation"}},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.messages.size());
        AlteringAccess access(run.altered);
        RecordingReporter reporter;
        EXPECT_EQ(test::pdfl::runColorTests(access, reporter), run.report);
        // All 15 are converted in the failing cases too: a difference is reported and the run goes
        // on.
        EXPECT_EQ(access.converted(), 15u);
        EXPECT_TRUE(reporter.infos.empty());
        ASSERT_EQ(reporter.failures.size(), run.messages.size());
        for (std::size_t i = 0; i < run.messages.size(); ++i) {
            const Report& failure = reporter.failures[i];
            EXPECT_EQ(failure.file, "PDF/Acrobat/TestingPDFL_Colors.cpp");
            EXPECT_GT(failure.line, 0);
            // Keeps what follows the first line, such as "# 2, DeviceCMYK". Without a line break,
            // find gives npos, and npos + 1 wraps to 0, so the whole text is compared.
            EXPECT_EQ(failure.text.substr(failure.text.find('\n') + 1), run.messages[i]);
        }
    }

    AlteringAccess access({2});
    RecordingReporter reporter;
    test::pdfl::runColorTests(access, reporter);
    ASSERT_EQ(reporter.failures.size(), 1u);
    // Colour 2 ends in 0.41 and comes back as 0.41 + 0.01 = 0.42. The original is named first, the
    // converted one second.
    EXPECT_EQ(reporter.failures[0].text, "Expected equality: 'Color: DeviceCMYK [0.1, 0.2, 0.3, 0.41]' and "
                                         "'Color: DeviceCMYK [0.1, 0.2, 0.3, 0.42]'\n# 2, DeviceCMYK");
}

TEST(AcrobatSelfTest, ComparatorLeavesOutAnEmptyMessage)
{
    RecordingReporter reporter;
    const auto comparator = reporter.comparator("here.cpp", 7);
    const pdf::ColorPtr gray = pdf::ColorUtility::fromGray(0.5f);
    // Two separate objects with equal values count as equal, and the message "x" is recorded
    // nowhere: the single failure below comes from the next call.
    EXPECT_TRUE(comparator->expectEqual(*gray, *pdf::ColorUtility::fromGray(0.5f), "x"));
    EXPECT_FALSE(comparator->expectEqual(*gray, *pdf::ColorUtility::fromRGB(0.5f, 0.5f, 0.5f), ""));
    ASSERT_EQ(reporter.failures.size(), 1u);
    EXPECT_EQ(reporter.failures[0].file, "here.cpp");
    EXPECT_EQ(reporter.failures[0].line, 7);
    EXPECT_EQ(reporter.failures[0].text,
              "Expected equality: 'Color: DeviceGray [0.5]' and 'Color: DeviceRGB [0.5, 0.5, 0.5]'");
}

// Another engine has no conversion to offer: the run is refused before any document is made.
TEST_F(AcrobatSelfTestOnMuPDF, AnotherEngineIsRefused)
{
    EXPECT_EQ(failureOf([] { test::runAcrobatTests(); }), kNeedsAcrobat);
}

TEST(AcrobatSelfTest, NoEngineIsRefused)
{
    EXPECT_EQ(failureOf([] { test::runAcrobatTests(); }), kNeedsAcrobat);
}

// The plug-in's end answers each conversion with the colour it was sent.
TEST(AcrobatSelfTestOverThePipe, ColoursComeBackEqualAndEachRunHasADocumentOfItsOwn)
{
    acrobat::test::PluginPeer peer;
    acrobat::registerAcrobatEngine();
    // The peer is already listening under this name, and the engine was registered just before;
    // init needs both.
    pdf::Services::instance().init(pdf::Services::acrobatEngine, peer.pipeName());
    const std::vector<pdf::ColorPtr>& colors = test::pdfl::testColors();
    for (const char* document : {"document_1", "document_2"}) {
        peer.script<fvpipe::RequestDocumentOpen>(acrobat::test::handle(document));
        peer.script<fvpipe::RequestDocumentGetPageCount>(acrobat::test::number(0));
        // Answers are used in the order they were scripted, so this loop must follow the order of
        // the list for each reply to match its request.
        for (const pdf::ColorPtr& color : colors)
            peer.script<fvpipe::RequestDCMColorDoubleConvert>(Answer::reply(acrobat::toPipeColor(color)));
        EXPECT_EQ(test::runAcrobatTests(), kPassed);
    }

    const auto opened = peer.requestsOf<fvpipe::RequestDocumentOpen>();
    ASSERT_EQ(opened.size(), 2u);
    // Each run works in a new document, not in the one open in the editor, and frees it before the
    // next run opens its own.
    EXPECT_EQ(opened[1].command(), fvpipe::CreateNewDocument);
    const auto freed = peer.requestsOf<fvpipe::RequestDocumentFree>();
    ASSERT_EQ(freed.size(), 2u);
    EXPECT_EQ(freed[0].handle(), "document_1");
    EXPECT_EQ(freed[1].handle(), "document_2");
    const auto sent = peer.requestsOf<fvpipe::RequestDCMColorDoubleConvert>();
    // Two runs of 15 colours. Index 17, for example, belongs to "document_2" and must hold colour
    // 17 % 15 = 2.
    ASSERT_EQ(sent.size(), 30u);
    for (std::size_t index = 0; index < sent.size(); ++index) {
        EXPECT_EQ(sent[index].handle(), index < 15 ? "document_1" : "document_2");
        EXPECT_EQ(*acrobat::fromPipeColor(sent[index].color()), *colors[index % 15]) << index;
    }
    // Finalizing ends the client's side of the connection, so it has to come before the wait for
    // the peer to see that end.
    pdf::Services::instance().finalize();
    EXPECT_EQ(peer.waitForEnd(), "client_exited");
}

TEST(AcrobatSelfTestOverThePipe, AFailedConversionEndsTheRunWithoutAReport)
{
    acrobat::test::PluginPeer peer;
    acrobat::registerAcrobatEngine();
    pdf::Services::instance().init(pdf::Services::acrobatEngine, peer.pipeName());
    peer.script<fvpipe::RequestDocumentOpen>(acrobat::test::handle("document_1"));
    peer.script<fvpipe::RequestDocumentGetPageCount>(acrobat::test::number(0));
    peer.script<fvpipe::RequestDCMColorDoubleConvert>(Answer::error("no colour today"));
    // Searched for, not compared whole, because the exception's text may hold more than the
    // plug-in's own words.
    EXPECT_NE(failureOf([] { test::runAcrobatTests(); }).find("no colour today"), std::string::npos);
    // One request shows that the run stopped at the first failed conversion, unlike a mere
    // difference between colours, after which it continues.
    EXPECT_EQ(peer.requestsOf<fvpipe::RequestDCMColorDoubleConvert>().size(), 1u);
    pdf::Services::instance().finalize();
}
