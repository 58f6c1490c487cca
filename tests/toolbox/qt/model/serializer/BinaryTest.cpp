#include "toolbox/qt/model/serializer/Binary.h"
#include "tests/toolbox/qt/model/serializer/SerializerTestSupport.h"
#include "toolbox/error/exception.h"
#include "toolbox/units/length_types.h"
#include "toolbox/units/multi_unit.h"

#include <QDataStream>
#include <QPolygon>

#include <gtest/gtest.h>

namespace {

using serializer_test::handler;
using toolbox::qt::model::serializer::Binary;

// A type with no data-stream form.
struct Unstreamable
{
    int value = 0;
    bool operator==(const Unstreamable& other) const { return value == other.value; }
};

} // namespace

Q_DECLARE_METATYPE(Unstreamable)

namespace {

QVariantMap read(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Binary(handler()).deserialize(&buffer);
}

std::string readError(const QByteArray& bytes)
{
    try {
        read(bytes);
    } catch (const toolbox::error::exception& e) {
        EXPECT_FALSE(e.isFatal());
        return e.what();
    }
    return "no error";
}

// Stream bytes written with Qt's own operators.
template <typename... Values>
QByteArray streamed(const Values&... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

class BinarySerializer : public ::testing::Test
{
protected:
    void SetUp() override { toolbox::paper::registerLengthTypes(); }
};

QVariantMap sampleMap()
{
    return {{"type", "D"},
            {"version", 20250405},
            {"root", QVariantMap{{"model_type", "R"},
                                 {"d", 12.5},
                                 {"flag", true},
                                 {"bytes", QByteArray("\x00\x01", 2)},
                                 {"nothing", QVariant()},
                                 {"names", QStringList{"a", "b"}},
                                 {"w", QVariant::fromValue(toolbox::paper::universal_t::fromString("210_mm"))},
                                 {"sheet", QVariant::fromValue(toolbox::paper::multi_t::fromString("210_mm;8.5_in"))},
                                 {"items", QVariantList{QVariantMap{{"model_type", "E"}, {"n", 1}}, QVariantList{}}},
                                 {"empty", QVariantMap{}}}}};
}

TEST_F(BinarySerializer, RoundTripGivesAnEqualMap)
{
    const QVariantMap map = sampleMap();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Binary(handler()).serialize(map, &buffer);

    // The layout is Qt's own for a QVariantMap.
    EXPECT_EQ(buffer.data(), streamed(map));
    EXPECT_EQ(read(buffer.data()), map);
}

TEST_F(BinarySerializer, LoadUpgrades)
{
    QBuffer buffer;
    buffer.setData(streamed(QVariantMap{{"version", 1}, {"oldName", "x"}, {"type", "D"}}));
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(Binary(handler(2)).load(&buffer), (QVariantMap{{"name", "x"}, {"type", "D"}}));
}

TEST_F(BinarySerializer, HostileDataFailsCleanly)
{
    const std::string prefix = "Provided data does not represent a model data stream.\n";

    QByteArray deep;
    {
        QDataStream stream(&deep, QIODevice::WriteOnly);
        stream << quint32(1) << QString("k");
        for (int i = 0; i < 100000; ++i)
            stream << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
        stream << quint32(QMetaType::Int) << qint8(0) << qint32(1);
    }
    QByteArray userType = streamed(quint32(1), QString("k"), quint32(QMetaType::User), qint8(0));
    {
        QDataStream stream(&userType, QIODevice::Append);
        stream << "no::SuchType";
    }
    const QByteArray truncated = streamed(sampleMap()).left(60);

    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"deep nesting", deep, "values nested deeper than 256 levels"},
        {"huge map count", streamed(quint32(0xffffffff)), "a count of 4294967295 entries exceeds the data"},
        {"huge list count",
         streamed(quint32(1), QString("k"), quint32(QMetaType::QVariantList), qint8(0), quint32(0x7fffffff)),
         "a count of 2147483647 entries exceeds the data"},
        {"huge string list count",
         streamed(quint32(1), QString("k"), quint32(QMetaType::QStringList), qint8(0), quint32(0x7fffffff)),
         "a count of 2147483647 entries exceeds the data"},
        {"type never stored",
         streamed(quint32(1), QString("k"), quint32(QMetaType::QPolygon), qint8(0), quint32(0x7fffffff)),
         "values of type QPolygon are not stored"},
        {"unknown type name", userType, "unknown type no::SuchType"},
        // Thirteen bytes: one entry, a null key, a type number never registered.
        {"unregistered type id", streamed(quint32(1), QString(), quint32(QMetaType::User + 60000), qint8(0)),
         "unknown type id 61024"},
        {"truncated", truncated, "truncated or corrupt data"},
        {"empty", QByteArray(), "truncated or corrupt data"},
        {"unreadable length",
         [] {
             QByteArray bytes = streamed(quint32(1), QString("w"), quint32(QMetaType::User), qint8(0));
             QDataStream stream(&bytes, QIODevice::Append);
             stream << "toolbox::paper::universal_t" << QString("10_xx");
             return bytes;
         }(),
         "Incorrect size units specified (xx)"},
    };
    for (const Case& c : cases) {
        const std::string error = readError(c.bytes);
        EXPECT_EQ(error.rfind(prefix + c.reason + " at byte ", 0), 0u) << c.what << ": " << error;
    }
}

TEST_F(BinarySerializer, ValueWithoutStreamFormIsRefusedBeforeWriting)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QVariantMap map{{"root", QVariantMap{{"a", 1}, {"opaque", QVariant::fromValue(Unstreamable{3})}}}};
    try {
        Binary(handler()).serialize(map, &buffer);
        FAIL();
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Plain value 'opaque' of type Unstreamable can not be written to a data stream.");
    }
    EXPECT_TRUE(buffer.data().isEmpty());
}

TEST_F(BinarySerializer, WriteFailureIsReported)
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(Binary(handler()).serialize({{"a", 1}}, &readOnly), toolbox::error::exception);
}

} // namespace
