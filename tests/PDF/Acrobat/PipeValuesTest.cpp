/*
 * Checks the conversion between Qt values and the pipe's Variant and Color messages in both
 * directions. The tests build values, convert them with toPipeVariant or toPipeColor, look at the
 * wire form, and often convert it back to compare. The two directions are not mirror images: some
 * types come back as another one, and the reader also accepts wire forms set by hand here. No
 * connection is involved.
 */
#include "PDF/Acrobat/PipeValues.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <limits>

using namespace acrobat;

namespace {

QVariant name(const char* text)
{
    return pdf::Name::variant(pdf::Name(text));
}

} // namespace

TEST(PipeValues, ApplicationValuesByTheirWireType)
{
    struct Case
    {
        const char* what;
        QVariant value;
        fvpipe::Variant::eType type;
    };
    // A null QString and an empty one differ on the wire: the first travels as Null, the second as
    // a String. Integers, booleans and single characters all share Int32.
    const Case cases[] = {
        {"invalid", QVariant(), fvpipe::Variant::Null},
        {"null text", QVariant(QString()), fvpipe::Variant::Null},
        {"empty text", QVariant(QString("")), fvpipe::Variant::String},
        {"true", QVariant(true), fvpipe::Variant::Int32},
        {"unsigned", QVariant(7u), fvpipe::Variant::Int32},
        {"64-bit in range", QVariant(qlonglong(-5)), fvpipe::Variant::Int32},
        {"character", QVariant(QChar('A')), fvpipe::Variant::Int32},
        {"float", QVariant(0.5f), fvpipe::Variant::Double},
        {"name", name("DeviceRGB"), fvpipe::Variant::PdfName},
        {"map", QVariantMap{{"A", 1}}, fvpipe::Variant::Map},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toPipeVariant(c.value).type(), c.type);
    }

    // The sender has no boolean form: true leaves as Int32 1 with the bool member unset, so it
    // comes back as the int 1 and the original type is lost.
    const fvpipe::Variant yes = toPipeVariant(true);
    EXPECT_EQ(yes.int32(), 1);
    EXPECT_FALSE(yes.has_bool_());
    EXPECT_EQ(fromPipeVariant(yes), QVariant(1));
    EXPECT_EQ(fromPipeVariant(yes).userType(), QMetaType::Int);
    EXPECT_EQ(toPipeVariant(false).int32(), 0);
    // 0.5 is exact in both float and double, so plain equality holds after the widening.
    EXPECT_EQ(toPipeVariant(QVariant(0.5f)).double_(), 0.5);
    EXPECT_EQ(toPipeVariant(QChar('A')).int32(), 65);
    EXPECT_EQ(toPipeVariant(QString("")).string(), "");
    EXPECT_EQ(toPipeVariant(QString::fromUtf8("Grün")).string(), "Gr\xc3\xbcn");
}

TEST(PipeValues, ValuesThePipeCannotCarryAreRefused)
{
    // The type decides as well as the value: a short of 3 is refused although it would fit. Wider
    // integers are refused just outside the 32-bit range, at 2147483648 and -2147483649, rather
    // than truncated.
    const QVariant refused[] = {
        QVariant(QByteArray("bytes")),
        QVariant(QVariantHash{{"A", 1}}),
        QVariant::fromValue<short>(3),
        QVariant(qlonglong(std::numeric_limits<std::int32_t>::max()) + 1),
        QVariant(qlonglong(std::numeric_limits<std::int32_t>::min()) - 1),
        QVariant(std::numeric_limits<quint32>::max()),
        QVariant(qulonglong(1) << 40),
        // Deep inside a list, the whole conversion fails.
        QVariantList{1, QVariantMap{{"Key", QByteArray("x")}}},
    };
    for (const QVariant& value : refused) {
        SCOPED_TRACE(value.typeName());
        try {
            toPipeVariant(value);
            // Records the failure without throwing, so the loop still goes through the remaining
            // values.
            ADD_FAILURE() << "converted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Unsupported QVariant type");
        }
    }
    // The lowest 32-bit value itself must pass, which pins the limit from the inside.
    EXPECT_EQ(toPipeVariant(QVariant(qlonglong(std::numeric_limits<std::int32_t>::min()))).int32(),
              std::numeric_limits<std::int32_t>::min());
}

TEST(PipeValues, ListsMapsStreamsAndReferencesRoundTrip)
{
    const fvpipe::Variant list = toPipeVariant(QStringList{"a", "b"});
    ASSERT_EQ(list.type(), fvpipe::Variant::List);
    ASSERT_EQ(list.list().values_size(), 2);
    EXPECT_EQ(list.list().values(1).type(), fvpipe::Variant::String);
    EXPECT_EQ(fromPipeVariant(list), QVariant(QVariantList{QString("a"), QString("b")}));

    // The explicit length of 4 keeps both zero bytes; without it the text would end after "a". The
    // wire string is compared the same way.
    const QByteArray bytes("a\0b\0", 4);
    const auto stream = std::make_shared<pdf::Stream>(bytes, QVariantMap{{"Filter", name("FlateDecode")}});
    const fvpipe::Variant wireStream = toPipeVariant(pdf::Stream::variant(stream));
    EXPECT_EQ(wireStream.stream().stream(), std::string("a\0b\0", 4));
    const QVariant back = fromPipeVariant(wireStream);
    ASSERT_TRUE(pdf::Stream::isStream(back));
    // Compares the contents, not the pointers, because the way back builds a stream of its own.
    EXPECT_EQ(*back.value<pdf::StreamPtr>(), *stream);

    const QVariant reference = pdf::Reference::variant(QVariantMap{{"Type", name("Page")}, {"Rotate", 90}});
    const fvpipe::Variant wireReference = toPipeVariant(reference);
    ASSERT_EQ(wireReference.type(), fvpipe::Variant::Reference);
    // The referenced value travels inside the reference as a nested Variant, here a map, and has
    // to be there again after dereferencing.
    EXPECT_EQ(wireReference.reference().type(), fvpipe::Variant::Map);
    const QVariant referenced = fromPipeVariant(wireReference);
    ASSERT_TRUE(pdf::Reference::isReference(referenced));
    const QVariantMap map = pdf::Reference::dereference(referenced).toMap();
    EXPECT_EQ(pdf::Name::stdString(map.value("Type")), "Page");
    EXPECT_EQ(map.value("Rotate"), QVariant(90));

    // Built by hand because toPipeVariant sends booleans as Int32; the reader must still turn a
    // wire Bool into a real bool.
    fvpipe::Variant wireBool;
    wireBool.set_type(fvpipe::Variant::Bool);
    wireBool.set_bool_(true);
    EXPECT_EQ(fromPipeVariant(wireBool), QVariant(true));
}

TEST(PipeValues, MissingPayloadsReadAsTheirDefaults)
{
    // One message is reused with its type changed each time and no payload ever set, so each read
    // meets an absent member.
    fvpipe::Variant value;
    value.set_type(fvpipe::Variant::Map);
    EXPECT_EQ(fromPipeVariant(value), QVariant(QVariantMap()));

    value.set_type(fvpipe::Variant::Reference);
    const QVariant reference = fromPipeVariant(value);
    ASSERT_TRUE(pdf::Reference::isReference(reference));
    // The result is still a reference, but what it refers to is an invalid QVariant.
    EXPECT_FALSE(pdf::Reference::dereference(reference).isValid());

    value.set_type(fvpipe::Variant::Stream);
    const pdf::StreamPtr stream = fromPipeVariant(value).value<pdf::StreamPtr>();
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->data().isEmpty());

    value.set_type(fvpipe::Variant::List);
    EXPECT_EQ(fromPipeVariant(value), QVariant(QVariantList()));
    value.set_type(fvpipe::Variant::String);
    EXPECT_EQ(fromPipeVariant(value), QVariant(QString("")));
}

TEST(PipeValues, ColoursCarryTheirSpaceAndComponents)
{
    // These components are exact binary fractions, so widening them to double leaves them equal.
    const auto color = std::make_shared<pdf::Color>(std::make_shared<pdf::ColorSpace>(name("DeviceRGB")),
                                                    std::vector<float>{0.25f, 0.5f, 0.75f});
    const fvpipe::Color wire = toPipeColor(color);
    EXPECT_EQ(wire.space().type(), fvpipe::Variant::PdfName);
    EXPECT_EQ(wire.space().string(), "DeviceRGB");
    EXPECT_EQ(std::vector<double>(wire.components().begin(), wire.components().end()),
              (std::vector<double>{0.25, 0.5, 0.75}));

    fvpipe::Color tenth;
    *tenth.mutable_space() = wire.space();
    // 0.1 has no exact binary form, so the double sent here differs from 0.1f; the way back must
    // round it to the nearest float.
    tenth.add_components(0.1);
    const pdf::ColorPtr back = fromPipeColor(tenth);
    EXPECT_EQ(back->components(), std::vector<float>{0.1f});
    EXPECT_EQ(pdf::Name::stdString(back->colorSpace()->data()), "DeviceRGB");

    // A colour without a space still yields a colour space object, one holding an invalid value,
    // so callers can follow the pointer.
    EXPECT_FALSE(fromPipeColor(fvpipe::Color())->colorSpace()->data().isValid());
}
