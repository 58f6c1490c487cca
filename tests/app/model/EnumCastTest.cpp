/*
 * Checks enum_cast from the FVMetaStore enumerations to their pdf counterparts, both for accepted
 * values and for the exact error text of refused ones. Two templates carry the work: one turns a
 * failed cast into a string, the other uses it to probe a whole range.
 */
#include "app/model/enum_cast.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using app::model::enum_cast;

// Only std::runtime_error is turned into text; an exception of another type escapes and fails the
// test.
template <typename Interface>
std::string castError(int value)
{
    try {
        enum_cast(static_cast<Interface>(value));
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// Values 0 to count - 1 must keep their number. With a count of 6, the casts of 6, -1 and 1 << 30
// must throw.
template <typename Interface>
void expectRange(int count, const std::string& name)
{
    for (int value = 0; value < count; ++value)
        EXPECT_EQ(static_cast<int>(enum_cast(static_cast<Interface>(value))), value) << name;
    const std::string error = "Incorrect FVMetaStore::" + name + " values passed to the enum_cast<>";
    EXPECT_EQ(castError<Interface>(count), error);
    EXPECT_EQ(castError<Interface>(-1), error);
    EXPECT_EQ(castError<Interface>(1 << 30), error);
}

TEST(EnumCast, MirroredEnumerationsKeepTheirValues)
{
    expectRange<FVMetaStore::eCutStackOrder>(6, "eCutStackOrder");
    expectRange<FVMetaStore::eBookletType>(5, "eBookletType");
    expectRange<FVMetaStore::eBookletMode>(3, "eBookletMode");
    expectRange<FVMetaStore::eReorderMode>(4, "eReorderMode");
    expectRange<FVMetaStore::AngleMarkPosition>(4, "AngleMarkPosition");
    expectRange<FVMetaStore::eSheetSide>(6, "eSheetSide");
    expectRange<FVMetaStore::eSheetSideAlign>(3, "eSheetSideAlign");

    // Equal numbers don't prove equal meaning, so two enumerators are also matched by name.
    EXPECT_EQ(enum_cast(FVMetaStore::eReorderMode::Reorder_FrontsFirstBacksReversed),
              pdf::imposition::eReorderMode::FrontsFirstBacksReversed);
    EXPECT_EQ(enum_cast(FVMetaStore::eSheetSide::SheetSideCenterHorizontal), pdf::eSheetSide::CenterHorizontal);
}

// Colours are paired one by one, not by number, so expectRange doesn't fit here.
TEST(EnumCast, MarksColorByTable)
{
    EXPECT_EQ(enum_cast(FVMetaStore::eMarksColor::Black), pdf::eColor::CmykBlack);
    EXPECT_EQ(enum_cast(FVMetaStore::eMarksColor::Registration), pdf::eColor::SeparationAll);
    EXPECT_EQ(enum_cast(FVMetaStore::eMarksColor::Cyan), pdf::eColor::CmykCyan);
    EXPECT_EQ(enum_cast(FVMetaStore::eMarksColor::Magenta), pdf::eColor::CmykMagenta);
    EXPECT_EQ(enum_cast(FVMetaStore::eMarksColor::Yellow), pdf::eColor::CmykYellow);
    const std::string error = "Incorrect FVMetaStore::eMarksColor values passed to the enum_cast<>";
    EXPECT_EQ(castError<FVMetaStore::eMarksColor>(5), error);
    EXPECT_EQ(castError<FVMetaStore::eMarksColor>(-1), error);
}

} // namespace
