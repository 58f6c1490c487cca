/*
 * Checks the PDF value types that travel inside QVariant: names, references and streams. Each is
 * made through its variant() function or constructor, recognised by an is...() test, compared with
 * areEqual() and sent through a QDataStream. For the round trips streamed() produces the bytes and
 * readBack() or a local QDataStream takes them in again. The last tests pin the byte order of a
 * stream's written form and what reading does to a pointer that already holds an object.
 */
#include "tests/PDF/Objects/Streamed.h"

#include "PDF/Objects/MetaTypes.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"
#include "PDF/Objects/Stream.h"
#include "PDF/Objects/VariantUtils.h"

#include <QByteArray>
#include <QDataStream>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

using pdf::Name;
using pdf::Reference;
using pdf::Stream;
using pdf::StreamPtr;
using pdf::test::streamed;
using pdf::VariantUtils::areEqual;

namespace {

// Each call makes a new Stream, so two results that compare equal do so by content and not because
// they share a pointer.
QVariant streamVariant(const QByteArray& data, const QVariantMap& dictionary)
{
    return Stream::variant(std::make_shared<Stream>(data, dictionary));
}

QVariant readBack(const QByteArray& bytes)
{
    QDataStream in(bytes);
    QVariant value;
    in >> value;
    // A bad status is recorded without ending the test, so the caller's own checks on the value
    // still run.
    EXPECT_EQ(in.status(), QDataStream::Ok);
    return value;
}

} // namespace

TEST(PdfValues, NamesKeepUtf8TextAndCompareBytewise)
{
    const Name fromQt(QStringLiteral("Schmuckfarbe Grün"));
    // The ü takes the two UTF-8 bytes c3 bc. The n after them is no hex digit, so it ends the
    // escape and stands for itself.
    EXPECT_EQ(fromQt.str(), "Schmuckfarbe Gr\xc3\xbcn");
    EXPECT_EQ(fromQt.qStr(), QStringLiteral("Schmuckfarbe Grün"));
    EXPECT_EQ(Name("DeviceRGB"), Name(std::string("DeviceRGB")));
    EXPECT_NE(Name("DeviceRGB"), Name("devicergb"));

    const QVariant name = Name::variant("All");
    EXPECT_TRUE(Name::isName(name));
    EXPECT_FALSE(Name::isName(QStringLiteral("All")));
    EXPECT_EQ(QMetaType::typeName(name.userType()), QByteArray("pdf::NamePtr"));
    EXPECT_EQ(Name::qString(name), QStringLiteral("All"));
    // The text functions accept a plain string as well as a name, although isName() tells the two
    // apart.
    EXPECT_EQ(Name::stdString(QStringLiteral("text")), "text");
}

TEST(PdfValues, NameTextOfOtherVariantsThrows)
{
    // An invalid QVariant is an error here like a number or a list; it does not pass for an empty
    // name.
    for (const QVariant& value : {QVariant(3), QVariant(), QVariant(QVariantList{})}) {
        try {
            Name::qString(value);
            // FAIL() leaves the test at the first value that raises no error, and the message
            // names its type.
            FAIL() << "no error for " << value.typeName();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "pdf::name::qString() - Unsupported variant type, expected a String or a Name.");
        }
    }
    EXPECT_THROW(Name::stdString(QVariant(1.5)), std::runtime_error);
}

TEST(PdfValues, ReferencesNeverNestAndDereferenceOneLevel)
{
    const QVariant target = Name::variant("DeviceCMYK");
    const QVariant reference = Reference::variant(target);
    EXPECT_TRUE(Reference::isReference(reference));
    EXPECT_EQ(QMetaType::typeName(reference.userType()), QByteArray("pdf::ReferencePtr"));

    const QVariant again = Reference::variant(reference);
    // Wrapping a reference again hands back the same pointer, so one dereference() is enough to
    // reach the target.
    EXPECT_EQ(again.value<pdf::ReferencePtr>(), reference.value<pdf::ReferencePtr>());
    EXPECT_TRUE(Name::isName(Reference::dereference(reference)));

    const QVariant plain(42);
    // A value that is no reference passes through unchanged, so callers can dereference without
    // asking first.
    EXPECT_EQ(Reference::dereference(plain), plain);
}

TEST(PdfValues, StreamLengthIsTheDataSize)
{
    // The constructor replaces the given Length of 99 with the size of the data, 10, and stores it
    // as an int. The other entries stay.
    const Stream stream(QByteArray(10, 'x'), {{"Length", 99}, {"Filter", Name::variant("FlateDecode")}});
    EXPECT_EQ(stream.dictionary().value("Length"), QVariant(10));
    EXPECT_EQ(stream.dictionary().value("Length").userType(), QMetaType::Int);
    EXPECT_EQ(stream.data().size(), 10);
    // A default stream has no entries at all, not even a Length of 0.
    EXPECT_TRUE(Stream().dictionary().isEmpty());

    const QVariant variant = streamVariant("abc", {});
    EXPECT_TRUE(Stream::isStream(variant));
    EXPECT_EQ(QMetaType::typeName(variant.userType()), QByteArray("pdf::StreamPtr"));
}

TEST(PdfValues, AreEqualTable)
{
    struct Case
    {
        const char* what;
        QVariant a;
        QVariant b;
        bool equal;
    };
    const QVariant name = Name::variant("Cyan");
    // Numbers compare with a tolerance: 1.00001 and 1.00002 differ by 0.00001 and count as equal,
    // 1.0 and 1.001 do not. The tolerance reaches into maps, lists and stream dictionaries. The
    // order of the arguments matters for null strings: a null first equals text, a null second
    // does not. The text "abc" against 0.0 must be unequal because a failed conversion to a number
    // also yields 0, so the conversion's success has to count too.
    const Case cases[] = {
        {"numbers within 0.0001", QVariantMap{{"W", 1.00001}}, QVariantMap{{"W", 1.00002}}, true},
        {"numbers 0.001 apart", QVariantMap{{"W", 1.0}}, QVariantMap{{"W", 1.001}}, false},
        {"float against double", QVariant(0.5f), QVariant(0.50001), true},
        {"reference to a name and the name", Reference::variant(name), name, true},
        {"name and reference to it", name, Reference::variant(name), true},
        {"different names", name, Name::variant("Magenta"), false},
        {"int and float", QVariant(3), QVariant(3.0f), true},
        {"null string first", QVariant(QString()), QVariant(QStringLiteral("text")), true},
        {"two invalid", QVariant(), QVariant(), true},
        {"text first, null second", QVariant(QStringLiteral("text")), QVariant(QString()), false},
        {"name against string", name, QVariant(QStringLiteral("Cyan")), false},
        {"map with a missing key", QVariantMap{{"A", 1}}, QVariantMap{{"B", 1}}, false},
        {"map of other size", QVariantMap{{"A", 1}}, QVariantMap{{"A", 1}, {"B", 2}}, false},
        {"lists element-wise", QVariantList{name, 1.0, QVariantList{2}}, QVariantList{name, 1.00001, QVariantList{2}},
         true},
        {"lists of other length", QVariantList{1, 2}, QVariantList{1}, false},
        {"lists with other order", QVariantList{1, 2}, QVariantList{2, 1}, false},
        {"streams equal", streamVariant("ab", {{"N", 3}}), streamVariant("ab", {{"N", 3.0f}}), true},
        {"streams with other data", streamVariant("ab", {}), streamVariant("ac", {}), false},
        {"text that is no number", QVariant(0.0), QVariant(QStringLiteral("abc")), false},
        {"plain values", QVariant(true), QVariant(true), true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(areEqual(test.a, test.b), test.equal) << test.what;
}

TEST(PdfValues, ValuesSurviveTheDataStream)
{
    // Has to come before the first write: a QVariant holding a custom type can be streamed once
    // that type is known to Qt's meta type system.
    pdf::registerObjectMetaTypes();
    const QVariant name = Name::variant(QStringLiteral("Pantone 485 Grün"));
    const QVariant dictionary = QVariantMap{
        {"Type", Name::variant("XObject")},
        {"Alternate", Reference::variant(QVariantList{Name::variant("DeviceCMYK"), 1, 2.5f})},
        {"Nested", streamVariant("payload", {{"Filter", Name::variant("FlateDecode")}})},
    };

    const QVariant nameBack = readBack(streamed(name));
    EXPECT_TRUE(Name::isName(nameBack));
    EXPECT_EQ(Name::qString(nameBack), QStringLiteral("Pantone 485 Grün"));

    const QVariant dictionaryBack = readBack(streamed(dictionary));
    // areEqual() treats a reference and its target as the same, so the comparison below would not
    // notice a lost reference. The kinds are therefore checked on their own.
    EXPECT_TRUE(Reference::isReference(dictionaryBack.toMap().value("Alternate")));
    EXPECT_TRUE(Stream::isStream(dictionaryBack.toMap().value("Nested")));
    EXPECT_TRUE(areEqual(dictionary, dictionaryBack));

    // The explicit size of 3 keeps the leading zero byte; without it the array would end before
    // its first byte.
    const QVariant stream = streamVariant(QByteArray("\0\1\2", 3), {{"N", 4}});
    const QVariant streamBack = readBack(streamed(stream));
    // Compares the streams themselves, since the pointer read back is necessarily a different one.
    EXPECT_EQ(*streamBack.value<StreamPtr>(), *stream.value<StreamPtr>());
}

TEST(PdfValues, StreamFormWritesKeysFromLastToFirstAndKeepsTheStoredLength)
{
    // Two keys are given, and the constructor adds Length, which makes the count of 3 expected
    // below. In descending order they are Zulu, Length, Alpha.
    const QByteArray bytes = streamed(std::make_shared<Stream>("xyz", QVariantMap{{"Alpha", 1}, {"Zulu", 2}}));
    QDataStream in(bytes);
    quint32 count = 0;
    QString first, second, third;
    QVariant firstValue, secondValue, thirdValue;
    QByteArray data;
    in >> count >> first >> firstValue >> second >> secondValue >> third >> thirdValue >> data;
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(first, "Zulu");
    EXPECT_EQ(second, "Length");
    EXPECT_EQ(third, "Alpha");
    EXPECT_EQ(data, "xyz");

    // A stored Length that no longer matches the data is kept as written.
    const QByteArray edited = streamed(QVariantMap{{"Length", 99}}, QByteArray("ab"));
    // The bytes were put together by hand from a map and the data, which is the same layout as a
    // written stream. Reading them must not reset Length to 2, as building a Stream from data
    // would.
    QDataStream editedIn(edited);
    // Starts out null, so the read has to create the object, unlike the next test where one is
    // already held.
    StreamPtr read;
    editedIn >> read;
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dictionary().value("Length"), QVariant(99));
    EXPECT_EQ(read->data(), "ab");
}

TEST(PdfValues, ReadingIntoAHeldPointerChangesThatObject)
{
    auto name = std::make_shared<Name>("Old");
    // A second owner of the same Name. It sees the new text because reading fills the existing
    // object instead of putting a fresh one into the pointer, so whoever shares the pointer is
    // affected.
    const pdf::NamePtr holder = name;
    const QByteArray bytes = streamed(std::make_shared<Name>("New"));
    QDataStream in(bytes);
    in >> name;
    EXPECT_EQ(holder->str(), "New");
}
