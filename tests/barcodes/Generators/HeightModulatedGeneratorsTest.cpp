/*
 * Checks the postal kinds whose bars differ in height as well as place. Their common base class
 * lets one list run the shared expectations, while tables of input, code and repaired text hold
 * the rules of each kind. The matrix from make has a row for each height zone of a bar, and
 * rowHeights turns the bar height into the heights of those rows. Size and draw then use one width
 * for bar columns and another for gap columns, so the width is not a multiple of one module.
 */
#include "barcodes/Generators/AustralianPostGenerator.h"
#include "barcodes/Generators/RM4SCCKlantIndexGenerator.h"
#include "barcodes/Generators/RM4SCCRoyalMailGenerator.h"
#include "barcodes/Generators/USPSOneCodeGenerator.h"
#include "barcodes/Generators/USPSPlanetGenerator.h"
#include "barcodes/Generators/USPSPostnetGenerator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/TextRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace BarcodesLib;
using BarcodesTest::expectTextRules;
using BarcodesTest::RecordingCanvas;

namespace {

// Returns owning pointers to the base class, so a test can call any kind through it. A kind added
// here has to meet the expectations of the loop below with its default text.
std::vector<std::unique_ptr<HeightModulatedGenerator>> allKinds()
{
    std::vector<std::unique_ptr<HeightModulatedGenerator>> kinds;
    kinds.push_back(std::make_unique<AustralianPostGenerator>());
    kinds.push_back(std::make_unique<RM4SCCRoyalMailGenerator>());
    kinds.push_back(std::make_unique<RM4SCCKlantIndexGenerator>());
    kinds.push_back(std::make_unique<USPSOneCodeGenerator>());
    kinds.push_back(std::make_unique<USPSPlanetGenerator>());
    kinds.push_back(std::make_unique<USPSPostnetGenerator>());
    return kinds;
}

} // namespace

TEST(HeightModulatedGenerators, DefaultTextsAreValidAndEncode)
{
    for (const auto& kind : allKinds()) {
        EXPECT_EQ(kind->Validate(), Validation::Ok) << kind->symbology();
        // A valid default must also pass through the repair unchanged.
        EXPECT_EQ(kind->fixedMainText(), kind->mainText()) << kind->symbology();
        const BarcodeData data = kind->make();
        EXPECT_EQ(data.result, 0) << kind->symbology();
        // Each matrix row needs a height of its own; a differing count would leave a row without
        // one or a height without a row.
        EXPECT_EQ(data.rows, kind->rowHeights().size()) << kind->symbology();
        EXPECT_TRUE(kind->autoBarHeight());
        EXPECT_EQ(kind->widthAdjustment(), 0);
    }
    EXPECT_EQ(RM4SCCRoyalMailGenerator().symbology(), BARCODE_RM4SCC);
    EXPECT_EQ(RM4SCCKlantIndexGenerator().symbology(), BARCODE_KIX);
    EXPECT_EQ(RM4SCCKlantIndexGenerator().mainText(), "BX11LT1A");
}

TEST(HeightModulatedGenerators, AustralianPostRules)
{
    AustralianPostGenerator generator;
    // The first eight places take digits: shorter input is filled with zeros, and a letter there
    // becomes 0. Beyond them the text grows to the next usable length, 10 characters to 13 with
    // blanks and 15 to 16 with a zero. At 16 letters turn into 0, while 18 characters may keep
    // them. A wrong length is reported ahead of a wrong character, as the row with ab and 15
    // characters shows.
    expectTextRules(generator, {
                                   {"56439111ABA 9", Validation::Ok, "56439111ABA 9"},
                                   {"123", Validation::BadLength, "12300000"},
                                   {"", Validation::BadLength, "00000000"},
                                   {"1234567890", Validation::BadLength, "1234567890   "},
                                   {"12345678ab12345", Validation::BadLength, "1234567800123450"},
                                   {"12345678ABCD", Validation::BadLength, "12345678ABCD "},
                                   {std::string(24, '1'), Validation::TooLong, std::string(23, '1')},
                                   {"1234567812345678", Validation::Ok, "1234567812345678"},
                                   {"12345678ab123456", Validation::InvalidCharacter, "1234567800123456"},
                                   {"12345678#abcdefghi", Validation::Ok, "12345678#abcdefghi"},
                                   {"1234567a", Validation::InvalidCharacter, "12345670"},
                                   {"12345678!", Validation::InvalidCharacter, "12345678"},
                                   // The A is dropped and the blank kept: it stands at input place 8.
                                   {"A1234567 89", Validation::InvalidCharacter, "1234567 89   "},
                               });
}

TEST(HeightModulatedGenerators, RoyalMailAndKixRules)
{
    RM4SCCRoyalMailGenerator royalMail;
    RM4SCCKlantIndexGenerator kix;
    // Both kinds share one table. Lower-case letters are dropped and not converted, so bx11lt1a
    // keeps just its three digits. An empty text becomes 0, and the 60 letters come back uncut
    // because the repair has no length limit.
    for (HeightModulatedGenerator* generator :
         {static_cast<HeightModulatedGenerator*>(&royalMail), static_cast<HeightModulatedGenerator*>(&kix)}) {
        SCOPED_TRACE(generator->symbology());
        // No length limit of its own: a text zint refuses is not reported valid.
        expectTextRules(*generator, {
                                        {"bx11lt1a", Validation::InvalidCharacter, "111"},
                                        {"", Validation::BadLength, "0"},
                                        {"AB-12", Validation::InvalidCharacter, "AB12"},
                                        {std::string(60, 'A'), Validation::TooLong, std::string(60, 'A')},
                                    });
        // Expects the last row's 60 letters still to be set in the generator, so that row has to
        // stay at the end of the table.
        EXPECT_TRUE(generator->make().data.empty());
    }
    // Royal Mail adds start, stop and a check character; KIX does not.
    royalMail.setMainText("BX11LT1A");
    kix.setMainText("BX11LT1A");
    // Start bar, stop bar and a check character of four bars are six more bars, each with a gap
    // column: 6 * 2 = 12.
    EXPECT_EQ(royalMail.make().width, kix.make().width + 12);
}

TEST(HeightModulatedGenerators, OneCodeRules)
{
    USPSOneCodeGenerator generator;
    // Valid lengths are 20, 25, 29 and 31, and the repair fills up with zeros to the next of them
    // or cuts at 31. The second digit may not exceed 4, so 17 and 15 both begin with 14
    // afterwards. With 23 digits the length is reported, although the second digit is wrong too.
    expectTextRules(generator,
                    {
                        {"", Validation::BadLength, std::string(20, '0')},
                        {std::string(20, '1'), Validation::Ok, std::string(20, '1')},
                        {"17" + std::string(21, '3'), Validation::BadLength, "14" + std::string(21, '3') + "00"},
                        {std::string(25, '2'), Validation::Ok, std::string(25, '2')},
                        {std::string(27, '2'), Validation::BadLength, std::string(27, '2') + "00"},
                        {std::string(29, '2'), Validation::Ok, std::string(29, '2')},
                        {std::string(30, '2'), Validation::BadLength, std::string(30, '2') + "0"},
                        {std::string(35, '1'), Validation::TooLong, std::string(31, '1')},
                        {"15" + std::string(18, '0'), Validation::InvalidCharacter, "14" + std::string(18, '0')},
                        {"1a" + std::string(18, '0'), Validation::InvalidCharacter, "1" + std::string(19, '0')},
                    });
    // zint takes the routing code after a dash.
    generator.setMainText(std::string(25, '1'));
    EXPECT_EQ(generator.make().data,
              encodeSymbol({BARCODE_USPS_IMAIL, DATA_MODE}, std::string(20, '1') + "-11111").data);
}

TEST(HeightModulatedGenerators, PlanetAndPostnetRules)
{
    USPSPlanetGenerator planet;
    // 11 or 13 digits get a check digit, and 12 or 14 must end in the right one. It fills the
    // digit sum up to a multiple of ten: 12345678901 adds up to 46, so it is 4. Short input gets
    // zeros up to 11 digits first, and long input is cut to 13.
    expectTextRules(planet, {
                                {"12345678901", Validation::Ok, "123456789014"},
                                {"123456789014", Validation::Ok, "123456789014"},
                                {"123456789015", Validation::WrongCheckDigit, "123456789014"},
                                {"1234567890123", Validation::Ok, "12345678901239"},
                                {"1234", Validation::BadLength, "123400000000"},
                                {"", Validation::BadLength, "000000000000"},
                                {std::string(15, '1'), Validation::TooLong, std::string(13, '1') + "7"},
                                {"1234x", Validation::InvalidCharacter, "123400000000"},
                            });
    USPSPostnetGenerator postnet;
    // Here 5, 9 or 11 digits come before the check digit. Six digits are read as five plus a check
    // digit, so 123456 is judged by its last digit: 1 + 2 + 3 + 4 + 5 = 15 asks for 5. The empty
    // text stands last because the encoding check after the table uses it in its repaired form.
    expectTextRules(postnet, {
                                 {"1234567", Validation::BadLength, "1234567002"},
                                 {"12345678", Validation::BadLength, "1234567804"},
                                 {"123", Validation::BadLength, "123004"},
                                 {"12345", Validation::Ok, "123455"},
                                 {"123455", Validation::Ok, "123455"},
                                 {"123456", Validation::WrongCheckDigit, "123455"},
                                 {"123456789", Validation::Ok, "1234567895"},
                                 {"123456789014", Validation::Ok, "123456789014"},
                                 {std::string(14, '2'), Validation::TooLong, std::string(11, '2') + "8"},
                                 {"", Validation::BadLength, "000000"},
                             });
    // zint appends its own check digit.
    EXPECT_EQ(postnet.make().data, encodeSymbol({BARCODE_POSTNET, DATA_MODE}, "00000").data);
}

TEST(HeightModulatedGenerators, RowHeightsFollowTheBarHeight)
{
    AustralianPostGenerator australia;
    // The fixed height has to be split without remainder. Three rows take 0.37, 0.26 and 0.37 of
    // it, so 10 gives 3.7 + 2.6 + 3.7.
    australia.setAutoBarHeight(false);
    australia.setBarHeight(10);
    const std::vector<double> threeRows = australia.rowHeights();
    ASSERT_EQ(threeRows.size(), 3u);
    EXPECT_DOUBLE_EQ(threeRows[0], 3.7);
    EXPECT_DOUBLE_EQ(threeRows[1], 2.6);
    EXPECT_DOUBLE_EQ(threeRows[2], 3.7);

    USPSPlanetGenerator planet;
    planet.setAutoBarHeight(false);
    planet.setBarHeight(10);
    // Two rows split 10 into 6 + 4. A short bar fills the lower row alone, a tall one both.
    const std::vector<double> twoRows = planet.rowHeights();
    ASSERT_EQ(twoRows.size(), 2u);
    EXPECT_DOUBLE_EQ(twoRows[0], 6);
    EXPECT_DOUBLE_EQ(twoRows[1], 4);

    // At the default heights the short part is 1.3, 1.3, 1.04 and 1.27 mm.
    EXPECT_DOUBLE_EQ(AustralianPostGenerator().rowHeights()[1], 1.3);
    // Index 1 is the zone that long and short bars share: the middle one of three rows or the
    // lower one of two.
    EXPECT_DOUBLE_EQ(RM4SCCRoyalMailGenerator().rowHeights()[1], 1.3);
    EXPECT_DOUBLE_EQ(USPSOneCodeGenerator().rowHeights()[1], 1.04);
    EXPECT_DOUBLE_EQ(USPSPostnetGenerator().rowHeights()[1], 1.27);
}

TEST(HeightModulatedGenerators, BarsAndGapsTakeTheirOwnWidths)
{
    AustralianPostGenerator generator;
    generator.setWidthAdjustment(-0.5);
    // 103 columns: 52 bars and 51 gaps.
    const Size size = generator.size(nullptr);
    // 52 bars of 0.5 and 51 gaps of 0.55 make 26 + 28.05 = 54.05. There is no gap after the last
    // bar, and the adjustment of -0.5 does not count.
    EXPECT_DOUBLE_EQ(size.width, 52 * 0.5 + 51 * 0.55);
    EXPECT_DOUBLE_EQ(size.height, 5);

    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {10, 20});
    ASSERT_FALSE(canvas.rects.empty());
    // A rectangle per bar and row: each one bar wide, every 1.05 mm.
    double right = 0;
    for (const auto& rect : canvas.rects) {
        EXPECT_DOUBLE_EQ(rect.width, 0.5);
        // One bar and one gap make a step of 1.05, so each left edge, measured from the origin at
        // 10, must lie a whole number of steps away.
        const double place = (rect.x - 10) / (0.5 + 0.55);
        EXPECT_NEAR(place, std::round(place), 1e-9);
        EXPECT_EQ(rect.widthAdjustment, -0.5);
        // The maximum is collected over all rectangles because the drawing order of rows and bars
        // is not taken for granted. It must end at 10 + 54.05 = 64.05.
        right = std::max(right, rect.x + rect.width);
    }
    EXPECT_NEAR(right, 10 + size.width, 1e-9);

    // Nothing zint can encode: no bars, 30 bar widths.
    RM4SCCRoyalMailGenerator refused;
    refused.setMainText(std::string(60, 'A'));
    // Without a matrix there are no columns to add up, so the width is a fixed 30 * 0.54 = 16.2
    // and the height stays that of the bars.
    EXPECT_DOUBLE_EQ(refused.size(nullptr).width, 30 * 0.54);
    EXPECT_DOUBLE_EQ(refused.size(nullptr).height, 5.1);
    RecordingCanvas none;
    refused.draw(&none, nullptr, {});
    EXPECT_TRUE(none.rects.empty());
}

TEST(HeightModulatedGenerators, FixStoresTheRepair)
{
    USPSPostnetGenerator generator;
    // The dash is dropped, which leaves 12345, and the check digit 5 is stored with it. Here Fix
    // saves the full text, unlike EAN-13, which may stop before the check digit.
    generator.setMainText("123-45");
    generator.Fix();
    EXPECT_EQ(generator.mainText(), "123455");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
}
