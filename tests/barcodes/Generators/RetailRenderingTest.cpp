/*
 * Renders retail symbols through a PDF and compares the digits ZXing reads with the expected ones,
 * including check digits and add-ons. Each test configures a generator and passes it to read, with
 * hints for its format; withAddon makes the add-on compulsory, so a missing one fails the read.
 */
#include "barcodes/Generators/EAN13Generator.h"
#include "barcodes/Generators/EAN8Generator.h"
#include "barcodes/Generators/ISBN13Generator.h"
#include "barcodes/Generators/UPCAGenerator.h"
#include "barcodes/Generators/UPCANDCGenerator.h"
#include "barcodes/Generators/UPCEGenerator.h"

#include "tests/barcodes/support/Decoding.h"
#include "tests/barcodes/support/PdfRendering.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using namespace BarcodesTest;
using ZXing::BarcodeFormat;

namespace {

// Finds the add-on too and fails without it.
ZXing::DecodeHints withAddon(BarcodeFormat format)
{
    return hintsFor(format).setEanAddOnSymbol(ZXing::EanAddOnSymbol::Require);
}

// An empty optional equals no string, so a read without a result fails the comparison.
template <class Kind>
std::optional<std::string> read(const Kind& generator, const ZXing::DecodeHints& hints)
{
    return decodedBytes(renderThroughPdf(generator, generator.lineWidth()), hints);
}

} // namespace

// zxing-cpp gives the add-on after a blank.
TEST(RetailRendering, EAN13WithAddonsReadsBack)
{
    EAN13Generator generator;
    EXPECT_EQ(read(generator, withAddon(BarcodeFormat::EAN13)), "1234567890128 12345");
    generator.setMainText("4006381333931");
    generator.setAddonText("12");
    EXPECT_EQ(read(generator, withAddon(BarcodeFormat::EAN13)), "4006381333931 12");
    // Without its digits the symbol reads the same.
    generator.setShowHumanReadableText(false);
    EXPECT_EQ(read(generator, withAddon(BarcodeFormat::EAN13)), "4006381333931 12");
}

TEST(RetailRendering, EAN8ReadsBack)
{
    EAN8Generator generator;
    EXPECT_EQ(read(generator, hintsFor(BarcodeFormat::EAN8)), "12345670");
    generator.setMainText("9638507");
    generator.setLightMarginIndicator(true);
    // Seven digits go in and the eighth is the check digit: 3 * (9 + 3 + 5 + 7) + 6 + 8 + 0 = 86,
    // and 4 is missing to 90.
    EXPECT_EQ(read(generator, hintsFor(BarcodeFormat::EAN8)), "96385074");
}

TEST(RetailRendering, ISBN13WithItsPriceReadsBack)
{
    ISBN13Generator generator;
    EXPECT_EQ(read(generator, withAddon(BarcodeFormat::EAN13)), "9781234567897 51000");
    generator.setPrefix(1);
    generator.setPriceType(6);
    generator.setPrice("12.99");
    // Prefix index 1 stands for 979, which also changes the check digit. The add-on is the price
    // type 6 followed by the price without its point, 1299.
    EXPECT_EQ(read(generator, withAddon(BarcodeFormat::EAN13)), "9791234567896 61299");
}

TEST(RetailRendering, UPCAWithAddonReadsBack)
{
    const UPCAGenerator generator;
    EXPECT_EQ(read(generator, withAddon(BarcodeFormat::UPCA)), "123456789012 12345");
}

TEST(RetailRendering, NDCReadsAsUPCA)
{
    UPCANDCGenerator generator;
    generator.setMainText("1234567890");
    // The ten digits get a leading 3 and a check digit: 3 * 23 + 25 = 94, so 6 completes it to
    // 100.
    EXPECT_EQ(read(generator, hintsFor(BarcodeFormat::UPCA)), "312345678906");
}

TEST(RetailRendering, UPCEReadsBackUnderBothNumberSystems)
{
    UPCEGenerator generator;
    EXPECT_EQ(read(generator, hintsFor(BarcodeFormat::UPCE)), "00123457");
    generator.setNumberSystem(1);
    // The check digit comes from the expanded UPC-A number, so it depends on the number system: 0
    // 01234 00005 gives 7, and 1 01234 00005 gives 4.
    EXPECT_EQ(read(generator, hintsFor(BarcodeFormat::UPCE)), "10123454");
    generator.setMainText("654321");
    EXPECT_EQ(read(generator, hintsFor(BarcodeFormat::UPCE)), "16543214");
}
