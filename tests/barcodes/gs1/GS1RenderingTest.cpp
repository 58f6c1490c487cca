/*
 * Draws the GS1-128 and GS1 DataMatrix generators through a PDF and reads them back with a barcode
 * reader, first with the default element and then with a mixed list.
 */
#include "barcodes/gs1/GS1_128Generator.h"
#include "barcodes/gs1/GS1_DataMatrixGenerator.h"

#include "tests/barcodes/support/Decoding.h"
#include "tests/barcodes/support/PdfRendering.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using namespace BarcodesTest;
using ZXing::BarcodeFormat;

namespace {

// A fixed-length element, a variable-length one with a parenthesis, and one
// after it: the reader sees the group separator that ends the variable one.
const std::vector<GS1Item> kElements{{0, "01", "98898765432106"}, {0, "10", "A(B)12"}, {0, "17", "261231"}};
// The literal is split after \x1d because a hex escape takes all hex digits that follow, and
// "17261231" would become part of it.
const std::string kElementString = "0198898765432106"
                                   "10A(B)12\x1d"
                                   "17261231";

// The symbol width is fixed in millimetres, so the module size shrinks as the content needs more
// modules and must be computed for the current elements.
double moduleOf(const GS1_DataMatrixGenerator& generator)
{
    return generator.symbolWidth() / generator.make().width;
}

} // namespace

TEST(GS1Rendering, GS1_128ReadsBack)
{
    GS1_128Generator generator;
    EXPECT_EQ(decodedBytes(renderThroughPdf(generator, generator.lineWidth()), hintsFor(BarcodeFormat::Code128)),
              "0198898765432106");
    generator.setGS1Items(kElements);
    EXPECT_EQ(decodedBytes(renderThroughPdf(generator, generator.lineWidth()), hintsFor(BarcodeFormat::Code128)),
              kElementString);
}

TEST(GS1Rendering, GS1DataMatrixReadsBack)
{
    GS1_DataMatrixGenerator generator;
    EXPECT_EQ(decodedBytes(renderThroughPdf(generator, moduleOf(generator)), hintsFor(BarcodeFormat::DataMatrix)),
              "0198898765432106");
    generator.setGS1Items(kElements);
    generator.setSquareSymbol(false);
    EXPECT_EQ(decodedBytes(renderThroughPdf(generator, moduleOf(generator)), hintsFor(BarcodeFormat::DataMatrix)),
              kElementString);
}
