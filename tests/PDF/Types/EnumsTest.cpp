/*
 * Pins the key names, numbers and registered type names of the enumerations in the pdf namespaces.
 * One template helper compares Qt's meta-object of an enumeration with a written list, and two
 * tests feed it the lists. A last test shows what depends on them: variants that turn a key name
 * into a value and back. Renaming a key, changing a number or adding a key without extending its
 * list fails here.
 */
#include "PDF/Types/Enums.h"
#include "PDF/Types/BookletEnums.h"
#include "PDF/Types/ImpositionEnums.h"

#include <QMetaEnum>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Checks every key and value of an enumeration and its registered name.
template <typename Enum>
void expectEnumeration(const char* typeName, const std::vector<std::pair<const char*, int>>& expected)
{
    const QMetaEnum metaEnum = QMetaEnum::fromType<Enum>();
    // A fatal failure leaves only this helper, not the calling test, so the remaining enumerations
    // are still checked. It also requires the helper to return void.
    ASSERT_TRUE(metaEnum.isValid()) << typeName;
    EXPECT_TRUE(metaEnum.isScoped()) << typeName;
    // Catches a key that was added to the enumeration but not to the list; the loop below would
    // not notice it.
    EXPECT_EQ(metaEnum.keyCount(), static_cast<int>(expected.size())) << typeName;
    for (const auto& [key, value] : expected) {
        // An unknown key gives -1, which no list here expects, so a missing or renamed key fails.
        EXPECT_EQ(metaEnum.keyToValue(key), value) << typeName << "::" << key;
        // Two keys sharing one number would fail here for one of them, since the lookup by value
        // gives a single key.
        EXPECT_STREQ(metaEnum.valueToKey(value), key) << typeName;
    }
    // Looks the type up by its text name. An unregistered name gives the id of the unknown type,
    // which cannot equal the id of the enumeration.
    EXPECT_EQ(QMetaType::type(typeName), qMetaTypeId<Enum>()) << typeName;
}

TEST(PdfEnums, ValuesAndNames)
{
    expectEnumeration<pdf::eColor>("pdf::eColor", {{"Null", 0},
                                                   {"SeparationNone", 1},
                                                   {"SeparationAll", 2},
                                                   {"SeparationAllEmpty", 3},
                                                   {"CmykCyan", 4},
                                                   {"CmykMagenta", 5},
                                                   {"CmykYellow", 6},
                                                   {"CmykBlack", 7},
                                                   {"CmykWhite", 8},
                                                   {"CmykLightGray", 9}});
    expectEnumeration<pdf::eImpositionType>(
        "pdf::eImpositionType", {{"ImpositionPreview", 0}, {"ImpositionPreflight", 1}, {"ImpositionExport", 2}});
    // PageBoxCount is a key like the others for the meta-object and has to be listed. Its value 5
    // equals the number of boxes before it, so a new box belongs ahead of it and moves it on.
    expectEnumeration<pdf::ePageBoxType>(
        "pdf::ePageBoxType",
        {{"MediaBox", 0}, {"CropBox", 1}, {"BleedBox", 2}, {"TrimBox", 3}, {"ArtBox", 4}, {"PageBoxCount", 5}});
    expectEnumeration<pdf::ePageSide>("pdf::ePageSide", {{"Left", 0}, {"Top", 1}, {"Right", 2}, {"Bottom", 3}});
    // The numbers are the degrees themselves, not positions 0 to 3, so converting to int gives an
    // angle that can be used directly.
    expectEnumeration<pdf::eRotation>(
        "pdf::eRotation", {{"Rotation0", 0}, {"Rotation90", 90}, {"Rotation180", 180}, {"Rotation270", 270}});
    // The first four keys have the same numbers as in ePageSide; the two centre lines exist only
    // here.
    expectEnumeration<pdf::eSheetSide>(
        "pdf::eSheetSide",
        {{"Left", 0}, {"Top", 1}, {"Right", 2}, {"Bottom", 3}, {"CenterVertical", 4}, {"CenterHorizontal", 5}});
    expectEnumeration<pdf::eSheetSideAlign>("pdf::eSheetSideAlign", {{"Near", 0}, {"Center", 1}, {"Far", 2}});
}

TEST(PdfEnums, ImpositionValuesAndNames)
{
    using namespace pdf::imposition;
    // The numbers can be read as two bits: 1 is added for the right side and 2 for the bottom, so
    // RightBottom is 1 + 2 = 3.
    expectEnumeration<eCornerPosition>("pdf::imposition::eCornerPosition",
                                       {{"LeftTop", 0}, {"RightTop", 1}, {"LeftBottom", 2}, {"RightBottom", 3}});
    // Covers all six orders in which the three directions can follow one another.
    expectEnumeration<eCutStackOrder>("pdf::imposition::eCutStackOrder", {{"DeepRightDown", 0},
                                                                          {"DeepDownRight", 1},
                                                                          {"RightDeepDown", 2},
                                                                          {"RightDownDeep", 3},
                                                                          {"DownDeepRight", 4},
                                                                          {"DownRightDeep", 5}});
    expectEnumeration<eDutchCutExtraBlockAlignment>("pdf::imposition::eDutchCutExtraBlockAlignment",
                                                    {{"Near", 0}, {"Far", 1}, {"AlignLast", 2}, {"Even", 3}});
    expectEnumeration<eReorderMode>("pdf::imposition::eReorderMode",
                                    {{"None", 0}, {"Reverse", 1}, {"FrontsFirst", 2}, {"FrontsFirstBacksReversed", 3}});
    // The type name must be spelled with all its namespaces, although the using directive shortens
    // the template argument.
    expectEnumeration<booklet::eCreepMode>("pdf::imposition::booklet::eCreepMode",
                                           {{"Inner", 0}, {"Outer", 1}, {"Both", 2}});
    expectEnumeration<booklet::eMode>("pdf::imposition::booklet::eMode",
                                      {{"Sheetwise", 0}, {"WorkAndTurn", 1}, {"WorkAndTumble", 2}});
    // The number is not the count in the key: value n belongs to 2 to the power n + 1, so up32 has
    // the value 4.
    expectEnumeration<booklet::eType>("pdf::imposition::booklet::eType",
                                      {{"up2", 0}, {"up4", 1}, {"up8", 2}, {"up16", 3}, {"up32", 4}});
    expectEnumeration<booklet::eFillersGrouping>("pdf::imposition::booklet::eFillersGrouping",
                                                 {{"AtTheEnd", 0}, {"OnTheStitch", 1}});
    expectEnumeration<booklet::PlatePostProcessing>("pdf::imposition::booklet::PlatePostProcessing",
                                                    {{"SinglePlate", 0}, {"BackBelowRotated", 1}, {"BackBeside", 2}});
}

// Stored presets name enumeration values by key; a variant converts both ways.
TEST(PdfEnums, VariantConvertsToAndFromKeyNames)
{
    // The same variant yields the key as text and the number as int, here RightDownDeep and 3.
    const QVariant order = QVariant::fromValue(pdf::imposition::eCutStackOrder::RightDownDeep);
    EXPECT_EQ(order.toString(), "RightDownDeep");
    EXPECT_EQ(order.toInt(), 3);

    QVariant byName(QStringLiteral("WorkAndTumble"));
    // Fatal because a variant whose conversion failed no longer holds a usable value to compare.
    ASSERT_TRUE(byName.convert(qMetaTypeId<pdf::imposition::booklet::eMode>()));
    EXPECT_EQ(byName.value<pdf::imposition::booklet::eMode>(), pdf::imposition::booklet::eMode::WorkAndTumble);

    QVariant rotation(QStringLiteral("Rotation270"));
    ASSERT_TRUE(rotation.convert(qMetaTypeId<pdf::eRotation>()));
    EXPECT_EQ(rotation.toInt(), 270);

    // A name that is no key must make the conversion fail. Taking it for 0 would silently turn it
    // into Left.
    QVariant unknown(QStringLiteral("Diagonal"));
    EXPECT_FALSE(unknown.convert(qMetaTypeId<pdf::eSheetSide>()));
}

} // namespace
