/*
 * Follows an ISBN from its settings to the drawn symbol: a price and its type become the add-on
 * digits, Fix splits a typed number into prefix and digits, parseAddonAndPrice turns text back
 * into a price and a type, and the text line is placed above the EAN-13 symbol. Repaired texts can
 * be read before Fix is called, so a table row can expect both a fault from Validate and a usable
 * add-on. The drawing test works in modules of lw from the origin P and compares with the size of
 * the symbol alone.
 */
#include "barcodes/Generators/ISBN13Generator.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/LayoutChecks.h"
#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/RetailFixture.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using namespace BarcodesTest;
using namespace BarcodesTest::Retail;

namespace {

// The digits' size: "56789" fitted to 32 modules.
constexpr double kDigitsSize = 10.56;

// Indexes into the list that priceTypes() returns; UK (1) at 3 and New Zealand at 5 have no name
// here. Reordering that list would shift these values, and the clamping test needs Custom to be
// its last entry.
enum : int { None = 0, USA = 1, UK0 = 2, Australia = 4, Canada = 6, Custom = 7 };

ISBN13Generator withPrice(const std::string& price, int priceType)
{
    ISBN13Generator generator;
    generator.setPrice(price);
    generator.setPriceType(priceType);
    return generator;
}

} // namespace

TEST(ISBN13Generator, Defaults)
{
    const ISBN13Generator generator;
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.mainText(), "123456789");
    EXPECT_EQ(generator.price(), "10");
    EXPECT_EQ(generator.prefix(), 0);
    EXPECT_EQ(generator.priceType(), USA);
    EXPECT_EQ(generator.textType(), 2);
    EXPECT_EQ(generator.formatType(), 0);
    // The nine digits get 978 in front and a check digit behind. With weights 1 and 3 the twelve
    // digits sum to 133, and 7 brings that to 140.
    EXPECT_EQ(generator.fixedMainText(), "9781234567897");
    EXPECT_EQ(generator.eanMainText(), "9781234567897");
    // The USA digit 5, then the price in cents as four digits: 10 gives 1000, so 51000.
    EXPECT_EQ(generator.fixedAddonText(), "51000");
    EXPECT_EQ(generator.eanAddonText(), "51000");
    EXPECT_EQ(generator.isbnText(), "ISBN-13: 978-1234567897");
    EXPECT_EQ(generator.distanceToAddon(), 7);

    EXPECT_EQ(generator.prefixes(), "978,979");
    EXPECT_EQ(generator.priceTypes(), "None,USA,UK (0),UK (1),Australia,New Zealand,Canada,Custom");
    // The empty first entry is type 0, which gives no text line at all.
    EXPECT_EQ(generator.textTypes(), ",ISBN 13: [ISBN],ISBN-13: [ISBN],ISBN: [ISBN],ISBN [ISBN]");
    EXPECT_EQ(generator.formatTypes(), "###-##########,###-#-####-####-#,###-#-##-######-#,###-#-###-#####-#,"
                                       "###-#-#######-#-#,###-#-######-##-#,###-#-#####-###-#,###-##-#####-##-#,"
                                       "###-###-###-###-#");
}

TEST(ISBN13Generator, PriceAddons)
{
    struct Case
    {
        std::string price;
        int priceType;
        std::string addon;
        int code;
    };
    // The add-on is a currency digit and the price in hundredths, filled in front to four digits,
    // so 0.5 gives 0050. Prices that are too high or unreadable fall back to 90000. A custom
    // add-on has two or five digits: 7 is filled behind to 70, 123 to 12300, and longer input is
    // cut after five digits. Validate judges the text as typed, so those rows report a fault
    // beside their repaired add-on. Type None ignores the price.
    for (const Case& c : std::vector<Case>{
             {"12.99", USA, "51299", Validation::Ok},
             {"12.99", UK0, "01299", Validation::Ok},
             {"12.99", Canada, "61299", Validation::Ok},
             // No currency digit for USA prices of 100 dollars and more.
             {"150", USA, "15000", Validation::Ok},
             {"499.99", USA, "49999", Validation::Ok},
             {"500", USA, "90000", Validation::PriceTooHigh},
             {"150", Australia, "90000", Validation::PriceTooHigh},
             {"99.99", Australia, "39999", Validation::Ok},
             {"abc", USA, "90000", Validation::PriceUnusable},
             {"-1", USA, "90000", Validation::PriceUnusable},
             {"0.5", USA, "50050", Validation::Ok},
             // An empty price prints as 0 but cannot be used.
             {"", USA, "50000", Validation::PriceUnusable},
             // Read from the start, blanks skipped, the rest ignored.
             {" 7.5 dollars", USA, "50750", Validation::Ok},
             // Rounds up to 100 dollars: five digits, not a sixth.
             {"99.996", USA, "10000", Validation::Ok},
             {"nan", USA, "90000", Validation::PriceUnusable},
             {"inf", USA, "90000", Validation::PriceTooHigh},
             {"7", Custom, "70", Validation::PriceUnusable},
             {"123", Custom, "12300", Validation::PriceUnusable},
             {"1a2b345678", Custom, "12345", Validation::PriceUnusable},
             {"12", Custom, "12", Validation::Ok},
             {"90000", Custom, "90000", Validation::Ok},
             {"abc", None, "", Validation::Ok},
         }) {
        const ISBN13Generator generator = withPrice(c.price, c.priceType);
        EXPECT_EQ(generator.fixedAddonText(), c.addon) << c.price << " type " << c.priceType;
        EXPECT_EQ(generator.Validate(), c.code) << c.price << " type " << c.priceType;
    }

    // Fix stores the custom add-on, and only that.
    ISBN13Generator custom = withPrice("7", Custom);
    custom.Fix();
    EXPECT_EQ(custom.price(), "70");
    EXPECT_EQ(custom.Validate(), Validation::Ok);
    // The add-on here would be 90000, which is no price; storing it would turn unreadable text
    // into an amount.
    ISBN13Generator usa = withPrice("abc", USA);
    usa.Fix();
    EXPECT_EQ(usa.price(), "abc");
}

TEST(ISBN13Generator, FixFindsThePrefix)
{
    ISBN13Generator generator;
    // Without the dashes these are 13 digits. Fix moves 978 into the prefix setting and keeps ten,
    // the last of them being the check digit.
    generator.setMainText("978-1-23456-789-7");
    EXPECT_EQ(generator.Validate(), Validation::InvalidCharacter);
    generator.Fix();
    EXPECT_EQ(generator.prefix(), 0);
    EXPECT_EQ(generator.mainText(), "1234567897");
    EXPECT_EQ(generator.Validate(), Validation::Ok);

    // The check digit depends on the prefix: 979 raises the weighted sum from 133 to 134, so 6 is
    // right here where 978 needs 7.
    generator.setMainText("9791234567896");
    EXPECT_EQ(generator.Validate(), Validation::TooLong);
    generator.Fix();
    EXPECT_EQ(generator.prefix(), 1);
    EXPECT_EQ(generator.mainText(), "1234567896");
    EXPECT_EQ(generator.fixedMainText(), "9791234567896");
    EXPECT_EQ(generator.Validate(), Validation::Ok);

    // Fewer than 12 digits keep a leading 978 as ISBN digits.
    generator.setMainText("97812345");
    generator.Fix();
    // No prefix was taken from the text, so the 1 set by the previous Fix stays. The eight digits
    // are filled behind with a zero to nine.
    EXPECT_EQ(generator.prefix(), 1);
    EXPECT_EQ(generator.mainText(), "978123450");

    struct Case
    {
        std::string text;
        int code;
    };
    // Nine digits carry no check digit, so there is nothing to compare. Ten do, and under 978 the
    // right one after 123456789 is 7, not 0.
    for (const Case& c : std::vector<Case>{{"12345678", Validation::BadLength},
                                           {"123456789", Validation::Ok},
                                           {"1234567890", Validation::WrongCheckDigit},
                                           {"12345678901", Validation::TooLong}}) {
        // The steps above left the prefix at 1, which would change the expected check digit.
        generator.setPrefix(0);
        generator.setMainText(c.text);
        EXPECT_EQ(generator.Validate(), c.code) << c.text;
    }
}

TEST(ISBN13Generator, ParsesAddonsAndPrices)
{
    struct Case
    {
        std::string text;
        bool taken;
        int priceType;
        std::string price;
    };
    // Five digits are split into a currency digit and hundredths: 51299 gives USA and 12.99, while
    // 50999 loses its leading zero and gives 9.99. 90000 goes whole into Custom, and an empty text
    // clears the price and selects None. A refused text must leave both settings as they were.
    for (const Case& c : std::vector<Case>{
             {"51299", true, USA, "12.99"},
             {"50999", true, USA, "9.99"},
             {"01299", true, UK0, "12.99"},
             {"61000", true, Canada, "10.00"},
             {"90000", true, Custom, "90000"},
             {"", true, None, ""},
             // A price is taken as typed, its type unchanged.
             {"12.50", true, Australia, "12.50"},
             {"0.00", false, Australia, "10"},
             {"abc.d", false, Australia, "10"},
             {"1234", false, Australia, "10"},
             {"1234a", false, Australia, "10"},
             {"123456", false, Australia, "10"},
         }) {
        // None of the five-digit rows yields Australia, so an unchanged type can be told from a
        // parsed one.
        ISBN13Generator generator = withPrice("10", Australia);
        EXPECT_EQ(generator.parseAddonAndPrice(c.text), c.taken) << c.text;
        EXPECT_EQ(generator.priceType(), c.priceType) << c.text;
        EXPECT_EQ(generator.price(), c.price) << c.text;
    }
}

TEST(ISBN13Generator, ChoicesAreClamped)
{
    ISBN13Generator generator;
    generator.setTextType(9);
    EXPECT_EQ(generator.textType(), 4);
    generator.setPrefix(-1);
    EXPECT_EQ(generator.prefix(), 0);
    generator.setPriceType(8);
    EXPECT_EQ(generator.priceType(), Custom);
    generator.setFormatType(-3);
    EXPECT_EQ(generator.formatType(), 0);
    // 8 is the last of nine formats and therefore in range. Its groups of 3, 3, 3, 3 and 1 digits
    // split the number as expected below.
    generator.setFormatType(8);
    EXPECT_EQ(generator.formatType(), 8);
    EXPECT_EQ(generator.formattedISBN(), "978-123-456-789-7");
    EXPECT_EQ(generator.isbnText(), "ISBN 978-123-456-789-7");
    generator.setTextType(0);
    EXPECT_EQ(generator.isbnText(), "");
}

TEST(ISBN13Generator, TextLineAboveTheSymbol)
{
    ISBN13Generator generator;
    const EAN13Impl& symbol = generator;
    // Naming EAN13Impl in the call picks its own size even if the function is virtual, so the text
    // line is not counted.
    const Size symbolSize = symbol.EAN13Impl::size(&kMeasurement);
    // "ISBN-13: 978-1234567897" (23 bytes) at the digits' size is narrower
    // than the symbol less its side zone.
    const double lineWidth = 23 * 2 * kDigitsSize / 10;
    const double lineHeight = 0.4 * kDigitsSize;
    ASSERT_LT(lineWidth, symbolSize.width - 9 * lw);
    // The line fits within the width, so only the height grows, by the line and a gap of 1.0.
    Size size = generator.size(&kMeasurement);
    EXPECT_DOUBLE_EQ(size.width, symbolSize.width);
    EXPECT_DOUBLE_EQ(size.height, symbolSize.height + 1.0 + lineHeight);

    RecordingCanvas canvas = drawn(generator);
    // One text line, then three groups of EAN-13 digits and one add-on text.
    ASSERT_EQ(canvas.texts.size(), 1u + 4u);
    EXPECT_TRUE(drawnAt(canvas.texts[0], "ISBN-13: 978-1234567897", {P.x + 9 * lw, P.y}, 0, ICanvas::AlignLeft));
    EXPECT_DOUBLE_EQ(canvas.texts[0].font.size, kDigitsSize);
    // The symbol below: its digits, its add-on's digits at its top.
    EXPECT_EQ(canvas.texts[1].text + canvas.texts[2].text + canvas.texts[3].text, "9781234567897");
    // The add-on starts after 9 modules of side zone, 95 of bars and the distance of 7, and its
    // digits are centred over its own 47 modules.
    EXPECT_TRUE(drawnAt(canvas.texts[4], "51000", {P.x + (9 + 95 + 7) * lw, P.y + 1.0 + lineHeight}, 47 * lw,
                        ICanvas::AlignCenter));

    // A line wider than the symbol is fitted to it while the size is
    // automatic, and widens the drawing otherwise.
    generator.setTextType(1);
    generator.setMainText("123456789");
    // With the digits hidden and no add-on, the line is fitted to the 95 modules of the bars. The
    // 9 further modules that size counts are not available to it.
    generator.setShowHumanReadableText(false);
    generator.setLightMarginIndicator(true);
    generator.setPriceType(None);
    const double contentWidth = 95 * lw;
    ASSERT_GT(23 * 2 * kDigitsSize / 10, contentWidth);
    const TextMetrics fitted = generator.isbnFontProperties(&kMeasurement);
    EXPECT_DOUBLE_EQ(fitted.width, contentWidth);
    size = generator.size(&kMeasurement);
    EXPECT_DOUBLE_EQ(size.width, (95 + 9) * lw);
    canvas = drawn(generator);
    EXPECT_TRUE(drawnAt(canvas.texts[0], "ISBN 13: 978-1234567897", P, 0, ICanvas::AlignLeft));

    generator.setAutoHumanReadableTextSize(false);
    generator.setHumanReadableTextSize(20);
    // Measured at the size of the symbol's digits, here the user's 20.
    const double wide = 23 * 2 * 20 / 10.0;
    EXPECT_DOUBLE_EQ(generator.isbnFontProperties(&kMeasurement).width, wide);
    // The line of 92 takes the place of the 95 modules of bars in the width, while the 9 modules
    // beside them are still added.
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, (95 + 9) * lw + wide - contentWidth);
}
