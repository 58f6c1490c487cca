/*
 * Runs a set of colours through the engine's conversion and compares each with what comes back.
 * runAcrobatTests builds the access object, which takes the engine and makes a document, then a
 * log reporter, and hands both to runColorTests. There each colour gets a comparator that sends a
 * difference to the reporter, while the returned text carries just the overall outcome.
 */
#include "PDF/Acrobat/TestingPDFL_Colors.h"

#include "PDF/Acrobat/DocumentColorManager.h"
#include "PDF/Objects/ColorSpace.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/Services.h"
#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"

#include <sstream>
#include <utility>

namespace test {

namespace {

constexpr const char* kSourceFile = "PDF/Acrobat/TestingPDFL_Colors.cpp";

std::vector<pdf::ColorPtr> makeTestColors()
{
    using pdf::ColorUtility;
    const pdf::Components<3> white{1, 1, 1};
    const pdf::Components<3> black{0, 0, 0};
    const pdf::Components<3> offWhite{0.95f, 1, 0.95f};
    const pdf::Components<3> offBlack{0.1f, 0.05f, 0.15f};
    const pdf::Components<4> labRange{-100, 100, -100, 100};

    const pdf::ColorSpacePtr iccSpace = ColorUtility::csICCBased(
        {{QStringLiteral("N"), 3}}, ColorUtility::csCalRGB({0.9f, 1, 0.9f}, {0.1f, 0.1f, 0.1f}, {1.2f, 1.2f, 1.2f}),
        ColorUtility::Profiles::sRGB2014());
    // One component for each of the 3 the space declares as N. The separations below reuse this
    // colour.
    const auto iccColor = std::make_shared<pdf::Color>(iccSpace, std::vector<float>{1.0f, 0.0f, 0.5f});

    std::vector<pdf::ColorPtr> colors = {
        ColorUtility::fromStandardColor(pdf::eColor::CmykBlack),
        ColorUtility::fromCMYK(0.1f, 0.2f, 0.3f, 0.4f),
        ColorUtility::fromCMYK(0.1f, 0.2f, 0.3f, 0.41f),
        ColorUtility::fromGray(0.123f),
        ColorUtility::fromGray(0.1234f),
        ColorUtility::fromRGB(0.321f, 0.123f, 0.213f),
        ColorUtility::fromCalGray(0.75f, white, black, 1),
        ColorUtility::fromCalGray(0.75f, offWhite, offBlack, 1.2f),
        ColorUtility::fromCalRGB(0.1f, 0.2f, 0.3f, white, black, {1, 1, 1}),
        ColorUtility::fromCalRGB(0.1f, 0.2f, 0.3f, offWhite, offBlack, {1.2f, 1.2f, 1.2f}),
        ColorUtility::fromLab(50, 100, 100, white, black, labRange),
        ColorUtility::fromLab(50, 100, 100, offWhite, offBlack, labRange),
        iccColor,
        ColorUtility::fromSeparationColor("TestSeparation", iccColor, 0.83f),
        ColorUtility::fromSeparationColor("TestSeparation", iccColor, 0.84f),
    };
    // Parsed here, once: a space's first parse is not safe on several threads.
    for (const pdf::ColorPtr& color : colors)
        color->colorSpace()->info();
    return colors;
}

// The null test comes first, so an absent engine gives the same error as a wrong one.
pdf::IPDFLibraryPtr acrobatEngine()
{
    pdf::IPDFLibraryPtr engine = pdf::Services::library();
    if (!engine || engine->getName() != "acrobat")
        throw toolbox::error::exception("Acrobat tests need the Acrobat engine", false);
    return engine;
}

// Failures go out at debug level like the rest and stand out only by their prefix.
void trace(const char* prefix, const char* file, int line, const std::string& text)
{
    toolbox::logger::debug() << prefix << file << ":" << line << ", " << text << "\n";
}

} // namespace

namespace pdfl {

LibAccess::LibAccess(pdf::IPDFLibraryPtr engine)
    : m_engine(std::move(engine))
{
    // Names the class because a virtual call from a constructor would not reach a derived override
    // anyway; m_engine is already set by now.
    LibAccess::initialize();
}

// Needs a non-null engine. The manager comes from the new document, so the two have to be replaced
// together.
void LibAccess::initialize()
{
    m_document = m_engine->createDocument();
    m_colorManager = m_document->getColorManager();
}

pdf::IPDFDocumentPtr LibAccess::document() const
{
    return m_document;
}

pdf::IPDFDocumentColorManagerPtr LibAccess::colorManager() const
{
    return m_colorManager;
}

std::shared_ptr<Comparator> Reporter::comparator(const char* file, int line)
{
    return std::make_shared<Comparator>(file, line, *this);
}

// Keeps the file pointer and a reference to the reporter, without copies, so both must outlive the
// comparator.
Comparator::Comparator(const char* file, int line, Reporter& reporter)
    : m_file(file)
    , m_line(line)
    , m_reporter(reporter)
{
}

bool Comparator::expectEqual(const pdf::Color& expected, const pdf::Color& actual, const std::string& message) const
{
    if (expected == actual)
        return true;
    std::string text = "Expected equality: '" + expected.debugString() + "' and '" + actual.debugString() + "'";
    if (!message.empty())
        text += "\n" + message;
    m_reporter.failure(m_file, m_line, text);
    return false;
}

// Initialisation of the static is thread-safe, and if building the colours throws, the next call
// tries again.
const std::vector<pdf::ColorPtr>& testColors()
{
    static const std::vector<pdf::ColorPtr> colors = makeTestColors();
    return colors;
}

std::string runColorTests(ILibAccess& access, Reporter& reporter)
{
    std::ostringstream report;
    report << "Running Acrobat tests\n";
    bool passed = true;
    const std::vector<pdf::ColorPtr>& colors = testColors();
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const pdf::ColorPtr& color = colors[index];
        // The index identifies the colour, since every comparator below gets the same source
        // location.
        const std::string message = "# " + std::to_string(index) + ", " + color->colorSpace()->info()->typeName();
        const pdf::ColorPtr converted = access.convertColor(color);
        const std::shared_ptr<Comparator> comparator = reporter.comparator(kSourceFile, __LINE__);
        // Compared before `passed` is read, so every difference is reported.
        passed = comparator->expectEqual(*color, *converted, message) && passed;
    }
    report << "Acrobat tests " << (passed ? "PASSED" : "FAILED") << "\n";
    return report.str();
}

} // namespace pdfl

namespace acrobat {

AcrobatAccess::AcrobatAccess()
    : LibAccess(acrobatEngine())
{
}

pdf::ColorPtr AcrobatAccess::convertColor(const pdf::ColorPtr& color)
{
    // The leading :: is needed: within test::acrobat, plain acrobat would name this inner
    // namespace.
    const auto manager = std::dynamic_pointer_cast<::acrobat::DocumentColorManager>(colorManager());
    return manager->colorDoubleConvert(color);
}

void ReporterLog::info(const char* file, int line, const std::string& text)
{
    trace("", file, line, text);
}

void ReporterLog::failure(const char* file, int line, const std::string& text)
{
    trace("FAILURE: ", file, line, text);
}

} // namespace acrobat

// The access is built first, so with another engine active its constructor throws before any
// colour is made.
std::string runAcrobatTests()
{
    acrobat::AcrobatAccess access;
    acrobat::ReporterLog reporter;
    return pdfl::runColorTests(access, reporter);
}

} // namespace test
