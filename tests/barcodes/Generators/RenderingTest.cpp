/*
 * Renders generators through a PDF and reads the symbols back with ZXing, so text, encoding and
 * drawing are checked together. renderThroughPdf is given the generator and the width of one
 * module: the line width for Code 39, and the result of moduleOf for the 2-D kinds. decodedBytes
 * then reads the rendered symbol with hints for the expected format. One test compares the bars
 * with those zint draws itself instead of decoding them.
 */
#include "barcodes/Generators/Code39Generator.h"
#include "barcodes/Generators/DataMatrixGenerator.h"
#include "barcodes/Generators/QRGenerator.h"

#include "tests/barcodes/support/BarComparison.h"
#include "tests/barcodes/support/Decoding.h"
#include "tests/barcodes/support/PdfRendering.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using namespace BarcodesTest;
using ZXing::BarcodeFormat;

namespace {

Code39Generator code39(const std::string& text)
{
    Code39Generator generator;
    generator.setMainText(text);
    return generator;
}

// The module of a 2-D kind drawn across its symbol width.
template <class Kind>
double moduleOf(const Kind& generator)
{
    // The symbol width is shared out over the columns: 42 across 21 modules gives 2. The text and
    // size must be set before, since make() encodes the current settings.
    return generator.symbolWidth() / generator.make().width;
}

} // namespace

TEST(Rendering, Code39ReadsBack)
{
    const Code39Generator basic = code39("CODE 39-1.5 $/+%");
    EXPECT_EQ(decodedBytes(renderThroughPdf(basic, basic.lineWidth()), hintsFor(BarcodeFormat::Code39)),
              "CODE 39-1.5 $/+%");

    // Lower case needs the extended mode: it is two characters of the basic set.
    Code39Generator full = code39("Hello, World!");
    full.setFullASCII(true);
    // In extended mode a lower-case letter is stored as a pair, "e" as "+E", and the reader joins
    // the pairs only when this hint is set.
    EXPECT_EQ(decodedBytes(renderThroughPdf(full, full.lineWidth()),
                           hintsFor(BarcodeFormat::Code39).setTryCode39ExtendedMode(true)),
              "Hello, World!");

    Code39Generator checked = code39("CODE39");
    checked.setAddCheckDigit(true);
    const RenderedSymbol rendered = renderThroughPdf(checked, checked.lineWidth());
    // The check character is the sum of the character values modulo 43: 12 + 24 + 13 + 14 + 3 + 9
    // = 75, which leaves 32, and that is W.
    EXPECT_EQ(decodedBytes(rendered, hintsFor(BarcodeFormat::Code39)), "CODE39W");
    // The reader checks the character itself and takes it off.
    EXPECT_EQ(decodedBytes(rendered, hintsFor(BarcodeFormat::Code39).setValidateCode39CheckSum(true)), "CODE39");
}

TEST(Rendering, Code39BarsEqualZintsOwn)
{
    Code39Generator generator = code39("FOLVANE-39");
    generator.setShowHumanReadableText(false);
    const auto zintCode39 = [&](zint_symbol& symbol) {
        symbol.symbology = BARCODE_CODE39;
        // zint takes the height in modules, so the line height is divided by the line width.
        symbol.height = static_cast<float>(generator.lineHeight() / generator.lineWidth());
    };
    EXPECT_TRUE(sameBars(renderThroughPdf(generator, generator.lineWidth()), zintBars(zintCode39, "FOLVANE-39")));
}

TEST(Rendering, DataMatrixReadsBack)
{
    const DataMatrixGenerator square;
    EXPECT_EQ(decodedBytes(renderThroughPdf(square, moduleOf(square)), hintsFor(BarcodeFormat::DataMatrix)),
              "Sample Text");

    DataMatrixGenerator rectangular;
    rectangular.setSquareSymbol(false);
    rectangular.setMainText("12345678901234567890");
    // Makes sure a rectangle was really chosen; a square symbol would read back just as well.
    ASSERT_NE(rectangular.make().rows, rectangular.make().width);
    EXPECT_EQ(decodedBytes(renderThroughPdf(rectangular, moduleOf(rectangular)), hintsFor(BarcodeFormat::DataMatrix)),
              "12345678901234567890");

    DataMatrixGenerator fixed;
    fixed.setAutomaticSetup(false);
    fixed.setAdjustSize(24);
    fixed.setMainText("1234");
    EXPECT_EQ(decodedBytes(renderThroughPdf(fixed, moduleOf(fixed)), hintsFor(BarcodeFormat::DataMatrix)), "1234");
}

TEST(Rendering, QRCodeReadsBack)
{
    const std::string sample = "https://example.org/jobs/4711?sheet=3";
    for (int level : {0, 3}) {
        QRGenerator generator;
        generator.setAutomaticSetup(false);
        // Index 4 is version 5. The sample has 37 bytes, which fit its 44 at level H; version 4
        // holds only 34.
        generator.setAdjustSize(4);
        generator.setErrorCorrection(level);
        generator.setMainText(sample);
        EXPECT_EQ(decodedBytes(renderThroughPdf(generator, moduleOf(generator)), hintsFor(BarcodeFormat::QRCode)),
                  sample)
            << "level index " << level;
    }

    QRGenerator forced;
    forced.setAutomaticSetup(false);
    forced.setAdjustSize(9);
    forced.setMainText("v10");
    // Three characters would fit version 1, so 57 modules prove that version 10 was forced.
    ASSERT_EQ(forced.make().width, 57);
    EXPECT_EQ(decodedBytes(renderThroughPdf(forced, moduleOf(forced)), hintsFor(BarcodeFormat::QRCode)), "v10");

    QRGenerator utf8;
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and "e" is one.
    const std::string text = "Gr\xC3\xBC\xC3\x9F"
                             "e \xE6\x9D\xB1\xE4\xBA\xAC \xD0\x96";
    utf8.setMainText(text);
    EXPECT_EQ(decodedBytes(renderThroughPdf(utf8, moduleOf(utf8)), hintsFor(BarcodeFormat::QRCode)), text);
}

TEST(Rendering, QRCodeWithItsCentreSpaceReadsBack)
{
    QRGenerator generator;
    generator.setAutomaticSetup(false);
    // Level H has the most error correction, which has to make up for the cleared modules.
    generator.setErrorCorrection(3);
    generator.setAdjustSize(4);
    generator.setMainText("LOGO IN THE MIDDLE");
    const BarcodeData whole = generator.make();
    generator.setReserveEmptySpace(true);
    // A space that is too small is not cleared, and reading an unchanged symbol would prove
    // nothing.
    ASSERT_NE(generator.make().data, whole.data);
    EXPECT_EQ(decodedBytes(renderThroughPdf(generator, moduleOf(generator)), hintsFor(BarcodeFormat::QRCode)),
              "LOGO IN THE MIDDLE");
}
