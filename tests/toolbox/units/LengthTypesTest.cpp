#include "toolbox/units/length_types.h"
#include "toolbox/units/multi_unit.h"

#include <QBuffer>
#include <QDataStream>
#include <QVariant>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace units = toolbox::physical::units;
using toolbox::paper::multi_t;
using toolbox::paper::universal_t;

class LengthTypes : public ::testing::Test
{
protected:
    void SetUp() override { toolbox::paper::registerLengthTypes(); }
};

TEST_F(LengthTypes, RegisteredUnderTheirNamesAndAliases)
{
    EXPECT_EQ(QMetaType::type("toolbox::paper::multi_t"), qMetaTypeId<multi_t>());
    EXPECT_EQ(QMetaType::type("toolbox::paper::universal_t"), qMetaTypeId<universal_t>());
    EXPECT_EQ(QMetaType::type("paper::multi_t"), qMetaTypeId<multi_t>());
    EXPECT_EQ(QMetaType::type("paper::universal_t"), qMetaTypeId<universal_t>());
    toolbox::paper::registerLengthTypes(); // a second call changes nothing
    EXPECT_EQ(QMetaType::type("paper::multi_t"), qMetaTypeId<multi_t>());
}

TEST_F(LengthTypes, VariantsConvertThroughTheTextForm)
{
    const QVariant sheet = QVariant::fromValue(multi_t::fromString("210_mm;8.26772_in"));
    EXPECT_EQ(sheet.toString(), "210_mm;8.26772_in");

    const QVariant text(QStringLiteral("25.4_mm"));
    ASSERT_TRUE(text.canConvert<universal_t>());
    const universal_t read = text.value<universal_t>();
    EXPECT_EQ(read.unit, units::mm);
    EXPECT_EQ(read.values[units::mm], static_cast<long double>(25.4));

    EXPECT_THROW(QVariant(QStringLiteral("10_xx")).value<universal_t>(), std::runtime_error);
}

TEST_F(LengthTypes, VariantComparisonFollowsTheLengthRules)
{
    const QVariant mm254 = QVariant::fromValue(universal_t::fromString("25.4_mm"));
    const QVariant in1 = QVariant::fromValue(universal_t::fromString("1_in"));
    EXPECT_TRUE(mm254 == in1);
    const universal_t mm25 = universal_t::fromString("25_mm");
    const universal_t inch = universal_t::fromString("1_in");
    int order = 0;
    ASSERT_TRUE(QMetaType::compare(&mm25, &inch, qMetaTypeId<universal_t>(), &order));
    EXPECT_EQ(order, -1);

    const QVariant multiMm = QVariant::fromValue(multi_t::fromString("25.4_mm"));
    const QVariant multiIn = QVariant::fromValue(multi_t::fromString("1_in"));
    EXPECT_FALSE(multiMm == multiIn);
}

TEST_F(LengthTypes, DataStreamCarriesTheTextForm)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(multi_t::fromString("210_mm;8.5_in"));
    }
    QDataStream in(bytes);
    QVariant read;
    in >> read;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    ASSERT_EQ(read.userType(), qMetaTypeId<multi_t>());
    EXPECT_EQ(read.value<multi_t>(), multi_t::fromString("210_mm;8.5_in"));

    // The value itself is stored as its text, a plain QString.
    QByteArray valueBytes;
    QByteArray textBytes;
    QDataStream valueOut(&valueBytes, QIODevice::WriteOnly);
    valueOut << multi_t::fromString("210_mm;8.5_in");
    QDataStream textOut(&textBytes, QIODevice::WriteOnly);
    textOut << QStringLiteral("210_mm;8.5_in");
    EXPECT_EQ(valueBytes, textBytes);
}

TEST_F(LengthTypes, TruncatedStreamLeavesValueUntouched)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << universal_t::fromString("3_cm");
    }
    bytes.chop(3);
    QDataStream in(bytes);
    universal_t value = universal_t::fromString("1_pt");
    in >> value;
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_EQ(value, universal_t::fromString("1_pt"));
}

} // namespace
