/*
 * Exercises the property classes on their own, without an encoder or a canvas: setters are called
 * and getters show the clamped, default or automatic value that results. Bar height and text size
 * each pair an automatic value with a manual one, and a flag picks which of them takes effect. The
 * last test runs add-on texts through validation and repair.
 */
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/EanAddonText.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Validation.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;

TEST(Settings, WidthAdjustmentIsClamped)
{
    Generator1D setting;
    EXPECT_EQ(setting.widthAdjustment(), 0.0);
    setting.setWidthAdjustment(-3);
    EXPECT_EQ(setting.widthAdjustment(), -1.0);
    setting.setWidthAdjustment(0.25);
    EXPECT_EQ(setting.widthAdjustment(), 0.25);
    setting.setWidthAdjustment(7);
    EXPECT_EQ(setting.widthAdjustment(), 1.0);
}

TEST(Settings, BarHeightIsClampedAndAutomaticByDefault)
{
    BarHeight setting(0.254, 8.799);
    EXPECT_TRUE(setting.autoBarHeight());
    EXPECT_EQ(setting.barHeight(), 8.799);
    EXPECT_EQ(setting.lineWidth(), 0.254);

    setting.setBarHeight(0.5);
    EXPECT_EQ(setting.barHeight(), 1.0);
    // Setting a manual height doesn't end automatic mode: the clamped 1.0 is kept, but the
    // effective height stays 8.799 until the flag is turned off.
    EXPECT_EQ(setting.lineHeight(), 8.799);
    setting.setBarHeight(250);
    EXPECT_EQ(setting.barHeight(), 100.0);

    setting.setAutoBarHeight(false);
    EXPECT_EQ(setting.lineHeight(), 100.0);
}

TEST(Settings, HumanReadableTextSizes)
{
    BaseHumanReadableText setting;
    EXPECT_TRUE(setting.showHumanReadableText());
    EXPECT_EQ(setting.humanReadableTextSize(), 8.0);
    EXPECT_EQ(setting.humanReadableTextFontFamily(), "Barcode_OCRB");
    EXPECT_EQ(setting.humanReadableTextFontStyle(), "Regular");
    setting.setAutoHumanReadableTextSize(false);
    EXPECT_EQ(setting.humanReadableTextSize(), 4.0);

    // Replaces the manual size as well as the default: with automatic mode off, the size goes from
    // 4 to 10 here.
    setting.setDefHumanReadableTextSize(10);
    EXPECT_EQ(setting.getDefHumanReadableTextSize(), 10.0);
    EXPECT_EQ(setting.humanReadableTextSize(), 10.0);
    setting.setHumanReadableTextSize(6);
    EXPECT_EQ(setting.humanReadableTextSize(), 6.0);
    setting.setAutoHumanReadableTextSize(true);
    EXPECT_EQ(setting.humanReadableTextSize(), 10.0);
}

TEST(Settings, AddonTextValidationAndRepair)
{
    struct Case
    {
        const char* text;
        int validation;
        const char* fixed;
    };
    // A character that isn't a digit outranks a bad length. Repair first drops such characters,
    // then fills up with zeros to 2 or 5 digits, or cuts to 5: "a1b2" gives "12", and byte 0xFF
    // before "1" leaves "1", which becomes "10". An empty text stays empty.
    const std::vector<Case> cases{
        {"", Validation::Ok, ""},
        {"12", Validation::Ok, "12"},
        {"12345", Validation::Ok, "12345"},
        {"1", Validation::BadLength, "10"},
        {"123", Validation::BadLength, "12300"},
        {"1234", Validation::BadLength, "12340"},
        {"123456", Validation::TooLong, "12345"},
        {"1234567", Validation::TooLong, "12345"},
        {"12a", Validation::InvalidCharacter, "12"},
        {"a1b2", Validation::InvalidCharacter, "12"},
        {"\xff\x31", Validation::InvalidCharacter, "10"},
    };
    for (const Case& c : cases) {
        EanAddonText addon;
        addon.setAddonText(c.text);
        // The setter keeps the text as entered; repair returns a separate text.
        EXPECT_EQ(addon.addonText(), c.text);
        EXPECT_EQ(addon.validate(), c.validation) << c.text;
        EXPECT_EQ(addon.fixedAddonText(), c.fixed) << c.text;
    }
}
