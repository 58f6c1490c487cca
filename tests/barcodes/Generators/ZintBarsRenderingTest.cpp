/*
 * Compares the rendered bars of the postal kinds, Pharmacode and BC412 with bars taken from zint.
 * Both sides must use the same unit: the postal kinds are measured in a fixed fine module, the
 * other two in their own line width. The postal bars are first relaid with the generator's width,
 * gap and row heights, since its proportions need not be zint's.
 */
#include "barcodes/Generators/AustralianPostGenerator.h"
#include "barcodes/Generators/BC412Generator.h"
#include "barcodes/Generators/PharmacodeGenerator.h"
#include "barcodes/Generators/RM4SCCKlantIndexGenerator.h"
#include "barcodes/Generators/RM4SCCRoyalMailGenerator.h"
#include "barcodes/Generators/USPSOneCodeGenerator.h"
#include "barcodes/Generators/USPSPlanetGenerator.h"
#include "barcodes/Generators/USPSPostnetGenerator.h"

#include "tests/barcodes/support/BarComparison.h"
#include "tests/barcodes/support/PdfRendering.h"

#include <gtest/gtest.h>

#include <memory>

// The kinds no packaged decoder reads, drawn into a PDF through the engine:
// their bars on the page against zint's own vector layout of the same data.
using namespace BarcodesLib;
using namespace BarcodesTest;

namespace {

// Fine enough for every bar width and gap of the postal kinds.
constexpr double kPostalModuleMm = 0.05;

// Turns lengths into counts of the fine module, so that a length of 8 becomes 8 / 0.05 = 160.
std::vector<double> inModules(std::vector<double> lengths)
{
    for (double& length : lengths)
        length /= kPostalModuleMm;
    return lengths;
}

} // namespace

TEST(ZintBarsRendering, HeightModulatedKindsCoverZintsRows)
{
    struct Case
    {
        // Shared pointers let the different classes stand in one table; a braced list copies its
        // elements, which rules out unique pointers.
        std::shared_ptr<HeightModulatedGenerator> generator;
        // What zint is given for the generator's main text.
        std::string zintText;
    };
    // No main text is set on these generators, so each row has to match the default text of its
    // class. Changing such a default means changing the row as well.
    const std::vector<Case> cases{
        {std::make_shared<AustralianPostGenerator>(), "56439111ABA 9"},
        {std::make_shared<RM4SCCRoyalMailGenerator>(), "BX11LT1A"},
        {std::make_shared<RM4SCCKlantIndexGenerator>(), "BX11LT1A"},
        {std::make_shared<USPSOneCodeGenerator>(), "12345678901234567890-12345678901"},
        {std::make_shared<USPSPlanetGenerator>(), "12345678901"},
        {std::make_shared<USPSPostnetGenerator>(), "12345678901"},
    };
    for (const Case& c : cases) {
        // The row is const, but the generator it points to is not, so its height can be set here.
        HeightModulatedGenerator& generator = *c.generator;
        SCOPED_TRACE(generator.symbology());
        // The height is fixed before rowHeights() is read below, so the expected bars and the
        // drawn ones rest on the same setting.
        generator.setAutoBarHeight(false);
        generator.setBarHeight(8);
        const auto zint = [&](zint_symbol& symbol) { symbol.symbology = generator.symbology(); };
        const std::vector<Bar> expected =
            relaidBars(zintBars(zint, c.zintText), generator.lineWidth() / kPostalModuleMm,
                       generator.gap() / kPostalModuleMm, inModules(generator.rowHeights()));
        EXPECT_TRUE(sameBars(renderThroughPdf(generator, kPostalModuleMm, 1), expected));
    }
}

TEST(ZintBarsRendering, PharmacodeAndBC412)
{
    PharmacodeGenerator pharmacode;
    pharmacode.setMainText("91470");
    const auto zintPharmacode = [&](zint_symbol& symbol) {
        symbol.symbology = BARCODE_PHARMA;
        // Zint takes the symbol height in modules, so the line height is divided by the line
        // width.
        symbol.height = static_cast<float>(pharmacode.lineHeight() / pharmacode.lineWidth());
    };
    EXPECT_TRUE(sameBars(renderThroughPdf(pharmacode, pharmacode.lineWidth()), zintBars(zintPharmacode, "91470")));

    BC412Generator bc412;
    bc412.setMainText("AQ45670");
    // Same conversion as for Pharmacode; both symbols consist of bars of one height and need no
    // relaying.
    const auto zintBC412 = [&](zint_symbol& symbol) {
        symbol.symbology = BARCODE_BC412;
        symbol.height = static_cast<float>(bc412.lineHeight() / bc412.lineWidth());
    };
    EXPECT_TRUE(sameBars(renderThroughPdf(bc412, bc412.lineWidth()), zintBars(zintBC412, "AQ45670")));
}
