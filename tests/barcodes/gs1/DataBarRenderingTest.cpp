#include "barcodes/gs1/DataBarExpandedGenerators.h"
#include "barcodes/gs1/DataBarFixedLengthGenerators.h"

#include "tests/barcodes/support/BarComparison.h"
#include "tests/barcodes/support/Decoding.h"
#include "tests/barcodes/support/PdfRendering.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using namespace BarcodesTest;
using ZXing::BarcodeFormat;

namespace {

// The reader gives the item number without its AI.
std::optional<std::string> readDataBar(const IGenerator& generator)
{
    return decodedBytes(renderThroughPdf(generator, 0.254), hintsFor(BarcodeFormat::DataBar));
}

// The reader gives the element string with parenthesised AIs.
std::optional<std::string> readExpanded(const IGenerator& generator)
{
    return decodedBytes(renderThroughPdf(generator, 0.254), hintsFor(BarcodeFormat::DataBarExpanded));
}

// zint's own bars for `text` in `symbology`, `height` mm high.
std::vector<Bar> zintDataBar(int symbology, const std::string& text, double height)
{
    return zintBars(
        [&](zint_symbol& symbol) {
            symbol.symbology = symbology;
            symbol.height = static_cast<float>(height / 0.254);
        },
        text);
}

} // namespace

TEST(DataBarRendering, FixedLengthKindsReadBack)
{
    EXPECT_EQ(readDataBar(DataBarOmniGenerator()), "12345678901231");
    EXPECT_EQ(readDataBar(DataBarTruncatedGenerator()), "12345678901231");
    EXPECT_EQ(readDataBar(DataBarOmniStackedGenerator()), "12345678901231");
    EXPECT_EQ(readDataBar(DataBarStackedGenerator()), "12345678901231");

    DataBarOmniGenerator repaired;
    repaired.setMainText("0061414199999");
    EXPECT_EQ(readDataBar(repaired), "00614141999996");
}

TEST(DataBarRendering, ExpandedKindsReadBack)
{
    EXPECT_EQ(readExpanded(DataBarExpandedStackedGenerator()), "(01)90614141000015(17)140704(10)AB-123");

    DataBarExpandedGenerator oneRow;
    oneRow.setGS1Items({{0, "01", "12345678901231"}, {0, "10", "A(B)"}});
    EXPECT_EQ(readExpanded(oneRow), "(01)12345678901231(10)A(B)");

    DataBarExpandedStackedGenerator twoPerRow;
    twoPerRow.setRowWidth(1);
    EXPECT_EQ(readExpanded(twoPerRow), "(01)90614141000015(17)140704(10)AB-123");
}

TEST(DataBarRendering, SymbolsTheReaderRefusesHaveZintsBars)
{
    const auto sameAsZint = [](auto& generator, int symbology, const std::string& text) {
        generator.setShowHumanReadableText(false);
        return sameBars(renderThroughPdf(generator, 0.254), zintDataBar(symbology, text, generator.lineHeight()));
    };
    // No packaged reader knows DataBar Limited.
    DataBarLimitedGenerator limited;
    EXPECT_TRUE(sameAsZint(limited, BARCODE_DBAR_LTD, "0123456789012"));
    // The packaged reader refuses an Expanded symbol holding AI 01 alone, zint's own drawing of it too.
    DataBarExpandedGenerator expanded;
    EXPECT_TRUE(sameAsZint(expanded, BARCODE_DBAR_EXP, "[01]12345678901231"));
}
