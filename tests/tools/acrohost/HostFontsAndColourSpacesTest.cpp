/*
 * Checks the host's fonts and colour spaces through the SDK calls, with a HostSession alive during
 * each test. Fonts are searched by name among the system fonts, turned into font objects and
 * released again. Colour spaces are made from a name or from a Cos object and then asked for their
 * family, component count and Cos form. Misuse has to raise, and raiseMessage hands back the text
 * to compare.
 */
#include "plugin/AcrobatAPI/DebugStrings.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using acrohost::test::HostSession;
using acrohost::test::raiseMessage;

namespace {

PDSysFont findFont(const char* name)
{
    // Zeroed first, so the name is the one attribute set for the search.
    PDEFontAttrs attrs{};
    attrs.name = ASAtomFromString(name);
    return PDFindSysFont(&attrs, sizeof attrs, 0);
}

} // namespace

TEST(HostFonts, TheSystemFontsAreTheBuiltInOnes)
{
    HostSession session;
    for (const char* name : {"Courier", "Helvetica", "TimesNewRoman"}) {
        const PDSysFont found = findFont(name);
        ASSERT_NE(found, nullptr) << name;
        PDEFontAttrs attrs;
        PDSysFontGetAttrs(found, &attrs, sizeof attrs);
        EXPECT_STREQ(ASAtomGetString(attrs.name), name);
        EXPECT_STREQ(ASAtomGetString(attrs.type), "Type1");
        EXPECT_EQ(attrs.protection, 0u) << "built-in fonts embed freely";
        const PDEFont font = PDEFontCreateFromSysFont(found, kPDEFontCreateEmbedded | kPDEFontCreateWithWidths);
        EXPECT_EQ(PDEObjectGetType(font), kPDEFont);
        PDERelease(font);
    }
    EXPECT_EQ(findFont("Arial"), nullptr);

    const PDSysFont helvetica = findFont("Helvetica");
    // The two flags contradict each other, so the call must refuse them instead of picking one.
    EXPECT_THAT(raiseMessage([&] { PDEFontCreateFromSysFont(helvetica, kPDEFontDoNotEmbed | kPDEFontWillSubset); }),
                testing::EndsWith("A font cannot be embedded and not embedded."));
    // The message prints the flags in decimal: 0x100 is 256.
    EXPECT_THAT(raiseMessage([&] { PDEFontCreateFromSysFont(helvetica, 0x100); }),
                testing::EndsWith("Unknown font creation flags 256."));
    EXPECT_THAT(raiseMessage([&] {
                    PDEFontAttrs attrs{};
                    // The size argument tells the host how large the caller's record is; 80 is
                    // four bytes short of the 84 it asks for.
                    PDFindSysFont(&attrs, 80, 0);
                }),
                testing::EndsWith("Font attributes need a record of 84 bytes."));
    const PDEFont font = PDEFontCreateFromSysFont(helvetica, kPDEFontDoNotEmbed);
    EXPECT_THAT(raiseMessage([&] { PDEContentAddElem(PDEContentCreate(), kPDEAfterLast, font); }),
                testing::EndsWith("The page-content object is not an element."));
}

TEST(HostColourSpaces, AColourSpaceKnowsItsFamilyComponentsAndCosObject)
{
    HostSession session;
    const PDEColorSpace cmyk = PDEColorSpaceCreateFromName(ASAtomFromString("DeviceCMYK"));
    EXPECT_STREQ(ASAtomGetString(PDEColorSpaceGetName(cmyk)), "DeviceCMYK");
    EXPECT_EQ(PDEColorSpaceGetNumComps(cmyk), 4);
    const CosObj named = PDEColorSpaceGetCosObj(cmyk);
    EXPECT_EQ(CosObjGetType(named), CosName);
    EXPECT_EQ(acrobat::debug::CosAsString(named), "DeviceCMYK");

    const PDDoc document = acrohost::test::openPdf(acrohost::test::onePage(
        "/MediaBox [0 0 10 10]", {"[/Separation /Gold /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] "
                                  "/C1 [0 0.2 1 0] /N 1 >>]"}));
    // The colour space handed to onePage as an extra object is found as object 4.
    const CosObj gold = CosDocGetObjByID(PDDocGetCosDoc(document), 4);
    const PDEColorSpace separation = PDEColorSpaceCreateFromCosObj(&gold);
    EXPECT_STREQ(ASAtomGetString(PDEColorSpaceGetName(separation)), "Separation");
    // One colourant, Gold, makes one component, although the alternate space DeviceCMYK has four.
    EXPECT_EQ(PDEColorSpaceGetNumComps(separation), 1);
    EXPECT_TRUE(CosObjEqual(PDEColorSpaceGetCosObj(separation), gold));
    // A handle of another kind compiles here, so the mismatch can be caught at run time only.
    EXPECT_THAT(raiseMessage([&] { PDEColorSpaceGetNumComps(PDEContentCreate()); }),
                testing::EndsWith("The page-content object is not a colour space."));
}
