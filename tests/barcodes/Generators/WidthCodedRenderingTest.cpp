/*
 * Draws Code 128, Code 93, Codabar and the two Interleaved 2 of 5 kinds and has ZXing decode the
 * rendered page. The generator's own line width is passed to the rendering, and the hints narrow
 * the reader to the expected format. Where a generator adds characters, the comparison is with the
 * completed data and not with the text that was set.
 */
#include "barcodes/Generators/CodabarGenerator.h"
#include "barcodes/Generators/Code128Generator.h"
#include "barcodes/Generators/Code93Generator.h"
#include "barcodes/Generators/ITF14Generator.h"
#include "barcodes/Generators/Interleaved2Of5Generator.h"

#include "tests/barcodes/support/Decoding.h"
#include "tests/barcodes/support/PdfRendering.h"

#include <gtest/gtest.h>

// The width-coded kinds drawn into a PDF through the engine read back as the
// data they encode.
using namespace BarcodesLib;
using namespace BarcodesTest;
using ZXing::BarcodeFormat;

TEST(WidthCodedRendering, Code128InEveryCodeSet)
{
    struct Case
    {
        int codeSet;
        std::string text;
    };
    // The texts differ because the sets do: control characters exist only in set A, lower case and
    // braces only in set B, and set C takes digits in pairs, hence an even number of them.
    for (const Case& c : {Case{0, "Folvane 128: job 4711/3"}, Case{1, "SHEET\t12\rA"}, Case{2, "sheet-12 {x|y}~"},
                          Case{3, "0123456789012345"}}) {
        Code128Generator generator;
        generator.setCodeSet(c.codeSet);
        generator.setMainText(c.text);
        EXPECT_EQ(decodedBytes(renderThroughPdf(generator, generator.lineWidth()), hintsFor(BarcodeFormat::Code128)),
                  c.text)
            << "code set " << c.codeSet;
    }
}

TEST(WidthCodedRendering, Code93InBothSets)
{
    Code93Generator basic;
    basic.setMainText("CODE 93-1.5 $/+%");
    EXPECT_EQ(decodedBytes(renderThroughPdf(basic, basic.lineWidth()), hintsFor(BarcodeFormat::Code93)),
              "CODE 93-1.5 $/+%");

    // Lower case, comma, exclamation mark and brackets are outside the 43 basic characters. Full
    // ASCII writes them as a shift plus a letter, which the reader joins again.
    Code93Generator full;
    full.setFullASCII(true);
    full.setMainText("Hello, World! (a<b>c)");
    EXPECT_EQ(decodedBytes(renderThroughPdf(full, full.lineWidth()), hintsFor(BarcodeFormat::Code93)),
              "Hello, World! (a<b>c)");
}

TEST(WidthCodedRendering, CodabarAtBothEndsOfTheRatios)
{
    // The reader normally drops the start and stop letters; keeping them lets the test check both
    // choices too.
    const auto hints = hintsFor(BarcodeFormat::Codabar).setReturnCodabarStartEnd(true);
    for (int ratio : {0, 15}) {
        for (auto [start, stop] : {std::pair{0, 1}, std::pair{2, 3}}) {
            CodabarGenerator generator;
            generator.setRatio(ratio);
            generator.setPref(start);
            generator.setSuff(stop);
            generator.setMainText("31-117.013$+:/");
            // The expected text includes the start and stop characters, as the reader returns
            // them.
            const std::string encoded = generator.fixedData(generator.mainText(), true);
            EXPECT_EQ(decodedBytes(renderThroughPdf(generator, generator.lineWidth()), hints), encoded)
                << "ratio " << generator.ratioValue() << ", " << encoded;
        }
    }
}

TEST(WidthCodedRendering, Interleaved2Of5WithAndWithoutCheckDigit)
{
    for (bool checkDigit : {false, true}) {
        Interleaved2Of5Generator generator;
        generator.setAddCheckDigit(checkDigit);
        generator.setMainText("1234567");
        // Digits are encoded in pairs, so seven need an eighth: a zero in front, or the check
        // digit behind. The latter is 0, since 3 * (1+3+5+7) + 2+4+6 = 60.
        const std::string encoded = checkDigit ? "12345670" : "01234567";
        // Stops here if the data is already wrong, before a decoding failure could be blamed on
        // the drawing.
        ASSERT_EQ(generator.simpleText(), encoded);
        EXPECT_EQ(decodedBytes(renderThroughPdf(generator, generator.lineWidth()), hintsFor(BarcodeFormat::ITF)),
                  encoded)
            << "check digit " << checkDigit;
    }
}

TEST(WidthCodedRendering, ITF14WithEachBorderType)
{
    // With validation on, the reader rejects a wrong check digit. For 9501101530003 it is 8: 3 *
    // 17 + 11 = 62.
    const auto hints = hintsFor(BarcodeFormat::ITF).setValidateITFCheckSum(true);
    for (int border : {ITF14Generator::BorderNone, ITF14Generator::BorderBind, ITF14Generator::BorderBox}) {
        ITF14Generator generator;
        generator.setBorderType(border);
        // The border is drawn around the same bars, so each type has to decode to the same
        // fourteen digits.
        generator.setMainText("9501101530003");
        EXPECT_EQ(decodedBytes(renderThroughPdf(generator, generator.lineWidth(), 3), hints), "95011015300038")
            << "border type " << border;
    }
}
