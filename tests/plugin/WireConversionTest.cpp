/*
 * Tests the conversion between the pipe's Variant values and Cos objects, in both directions:
 * to_acrobat builds dictionaries, colour spaces and streams from Variants, and to_fvpipe reads Cos
 * objects back into Variants. The builders at the top compose both the input and the expected
 * values, and shown() turns a Variant into text for comparison. Each test makes a HostSession
 * first, then gets its document either new and empty or from a PDF written to a temporary file.
 */
#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/AcrobatDataConverter/ToAcrobat.h"
#include "plugin/AcrobatDataConverter/ToFvpipe.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"

#include <google/protobuf/text_format.h>

#include <gtest/gtest.h>

using namespace acrobat;
using namespace acrobat::converter;
using acrohost::test::failureText;
using acrohost::test::HostSession;

namespace {

// Sets nothing but the type. That is already a whole value for Null, and with Reference it makes a
// reference without a target.
fvpipe::Variant typed(fvpipe::Variant::eType type)
{
    fvpipe::Variant value;
    value.set_type(type);
    return value;
}

fvpipe::Variant integer(int number)
{
    fvpipe::Variant value = typed(fvpipe::Variant::Int32);
    value.set_int32(number);
    return value;
}

// String and PdfName both keep their content in the string field, so only the type tells them
// apart; hence it is a parameter.
fvpipe::Variant text(fvpipe::Variant::eType type, const std::string& content)
{
    fvpipe::Variant value = typed(type);
    value.set_string(content);
    return value;
}

fvpipe::Variant list(const std::vector<fvpipe::Variant>& values)
{
    fvpipe::Variant value = typed(fvpipe::Variant::List);
    for (const fvpipe::Variant& element : values)
        *value.mutable_list()->add_values() = element;
    return value;
}

// The target is held whole inside the value, not as a number or handle.
fvpipe::Variant reference(const fvpipe::Variant& to)
{
    fvpipe::Variant value = typed(fvpipe::Variant::Reference);
    *value.mutable_reference() = to;
    return value;
}

fvpipe::Variant map(const std::map<std::string, fvpipe::Variant>& entries)
{
    fvpipe::Variant value = typed(fvpipe::Variant::Map);
    for (const auto& [key, entry] : entries)
        (*value.mutable_map()->mutable_data())[key] = entry;
    return value;
}

// Callers have a HostSession alive before they call this.
std::shared_ptr<cos::document> newCosDocument()
{
    return std::make_shared<cos::document>(AcrobatFactory::instance().newDocument("values")->getCosDoc());
}

// The name is that of the temporary file; each test passes one of its own.
std::shared_ptr<cos::document> cosDocumentOf(const QByteArray& pdf, const char* name)
{
    const auto document = std::get<0>(AcrobatFactory::instance().loadDocument(mupdf::test::writeTempFile(name, pdf)));
    return std::make_shared<cos::document>(document->getCosDoc());
}

// A value as one line of protobuf text, map entries in key order.
std::string shown(const fvpipe::Variant& value)
{
    // Protobuf messages have no operator==, so the tests compare this text, and a failure prints
    // both values in readable form.
    google::protobuf::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    std::string result;
    printer.PrintToString(value, &result);
    return result;
}

// The objects 4 and on of a one-page file.
std::shared_ptr<cos::document> objects(const std::vector<std::string>& bodies, const char* name)
{
    // The page refers to none of the bodies; the tests fetch them by number with objectById(), the
    // first body being object 4.
    return cosDocumentOf(acrohost::test::onePage("/MediaBox [0 0 10 10]", bodies), name);
}

} // namespace

TEST(WireConversion, ValuesBecomeCosObjects)
{
    HostSession session;
    const auto document = newCosDocument();
    const fvpipe::Variant flag = [] {
        fvpipe::Variant value = typed(fvpipe::Variant::Bool);
        value.set_bool_(true);
        return value;
    }();
    const fvpipe::Variant tenth = [] {
        fvpipe::Variant value = typed(fvpipe::Variant::Double);
        value.set_double_(0.1);
        return value;
    }();
    // convertDictionary() takes the bare VariantMap, so the entries are copied out of the Variant
    // that map() wraps them in.
    fvpipe::VariantMap entries;
    *entries.mutable_data() = map({{"Absent", typed(fvpipe::Variant::Null)},
                                   {"Flag", flag},
                                   {"Tenth", tenth},
                                   {"Name", text(fvpipe::Variant::PdfName, "Gold")},
                                   {"Bytes", text(fvpipe::Variant::String, std::string("a\0b", 3))},
                                   {"Shared", reference(map({{"X", integer(1)}}))},
                                   {"Five", reference(integer(5))},
                                   {"Gaps", list({integer(1), typed(fvpipe::Variant::Null), integer(3)})},
                                   {"Dangling", typed(fvpipe::Variant::Reference)}})
                                  .map()
                                  .data();
    const std::shared_ptr<cos::dictionary> made = to_acrobat::convertDictionary(document, entries);
    EXPECT_FALSE(made->isIndirect());
    // Nine entries go in and seven keys come out: the Null and the Reference without a target
    // leave no key behind.
    EXPECT_EQ(*made->fetchKeys(), (std::set<std::string>{"Bytes", "Five", "Flag", "Gaps", "Name", "Shared", "Tenth"}));
    // A Bool arrives as a Cos integer, 1 for true.
    EXPECT_EQ(made->objectForKey<cos::object>("Flag")->type(), CosInteger);
    EXPECT_EQ(made->objectForKey<cos::number>("Flag")->integer(), 1);
    // The number comes back as the float nearest to 0.1, which differs from the double 0.1, so the
    // expected value must be a float too.
    EXPECT_EQ(made->objectForKey<cos::number>("Tenth")->real(), 0.1f);
    EXPECT_EQ(made->objectForKey<cos::name>("Name")->str(), "Gold");
    // Three bytes went in, with a zero byte in the middle; what is read back ends before it.
    EXPECT_EQ(made->objectForKey<cos::string>("Bytes")->str(), "a");
    // A Reference to a container makes the container an indirect object, while one to a scalar, as
    // with Five below, leaves the scalar direct.
    EXPECT_TRUE(made->objectForKey<cos::dictionary>("Shared")->isIndirect());
    EXPECT_FALSE(made->objectForKey<cos::number>("Five")->isIndirect());
    const std::shared_ptr<cos::array> gaps = made->objectForKey<cos::array>("Gaps");
    // The Null in the middle is dropped and the rest closes up, so the 3 moves from index 2 to
    // index 1.
    ASSERT_EQ(gaps->size(), 2);
    EXPECT_EQ(gaps->getStringAt(1), "3");

    // An array's Reference to a scalar marks the next container of the array.
    const std::shared_ptr<cos::object> marked =
        to_acrobat::convertColorSpace(document, list({reference(integer(2)), list({integer(1)})}));
    EXPECT_TRUE(marked->isIndirect());
    // The scalar 2 stays in the array as element 0, so the list it marks is element 1. Without the
    // mark a container at this place is direct, as the test of the colour spaces shows.
    EXPECT_TRUE(cos::object(cos::array(marked->cosObject(), true).cosObjAt(1), true).isIndirect());
}

// As a colour space, a name stays a direct object, whereas a list or a stream becomes an indirect
// one.
TEST(WireConversion, AColourSpaceStandsAlone)
{
    HostSession session;
    const auto document = newCosDocument();
    const std::shared_ptr<cos::object> named =
        to_acrobat::convertColorSpace(document, text(fvpipe::Variant::PdfName, "DeviceRGB"));
    EXPECT_EQ(named->type(), CosName);
    EXPECT_FALSE(named->isIndirect());
    const std::shared_ptr<cos::object> listed = to_acrobat::convertColorSpace(
        document, list({text(fvpipe::Variant::PdfName, "CalGray"), map({{"Gamma", integer(2)}})}));
    EXPECT_EQ(listed->type(), CosArray);
    EXPECT_TRUE(listed->isIndirect());
    // Only the outer array is made indirect; the map inside it has no Reference and stays direct.
    EXPECT_FALSE(cos::object(cos::array(listed->cosObject(), true).cosObjAt(1), true).isIndirect());
    // A Null gives a null pointer rather than a Cos null object, so a caller has to test the
    // pointer before using it.
    EXPECT_EQ(to_acrobat::convertColorSpace(document, typed(fvpipe::Variant::Null)), nullptr);

    fvpipe::Variant stream = typed(fvpipe::Variant::Stream);
    stream.mutable_stream()->set_stream("profile bytes");
    const std::shared_ptr<cos::object> made = to_acrobat::convertColorSpace(document, stream);
    EXPECT_TRUE(made->isIndirect());
    EXPECT_EQ(acrohost::test::decodedStream(made->cosObject()), "profile bytes");
}

TEST(WireConversion, CosObjectsBecomeValues)
{
    HostSession session;
    // The C++ literal yields the PDF escape \000, a zero byte inside the string. The converted
    // text ends before it, as "ab".
    const auto document = objects(
        {"<< /Sub 5 0 R /Text (ab\\000c) /On true /Half 0.5 /Kind /Gold /N 3 >>", "<< /Inner [1 2] >>"}, "values.pdf");
    // The indirect object 5 under Sub is expanded in place: the result holds its map and no
    // Reference.
    EXPECT_EQ(shown(to_fvpipe::processObject(*document->objectById(4))),
              shown(map({{"Sub", map({{"Inner", list({integer(1), integer(2)})}})},
                         {"Text", text(fvpipe::Variant::String, "ab")},
                         {"On",
                          [] {
                              // A Cos boolean becomes a Bool, although a Bool sent the other way
                              // becomes an integer, so a flag does not survive the round trip with
                              // its type.
                              fvpipe::Variant on = typed(fvpipe::Variant::Bool);
                              on.set_bool_(true);
                              return on;
                          }()},
                         {"Half",
                          [] {
                              fvpipe::Variant half = typed(fvpipe::Variant::Double);
                              half.set_double_(0.5);
                              return half;
                          }()},
                         {"Kind", text(fvpipe::Variant::PdfName, "Gold")},
                         {"N", integer(3)}})));
}

// Damaged files: containers that hold themselves, and objects shared but not
// looping, which convert each time they are met.
TEST(WireConversion, AContainerMetAgainInsideItselfIsNull)
{
    HostSession session;
    // The bodies are objects 4 to 7. Object 4 holds itself, 5 holds itself twice and also 4, and 6
    // holds 7 twice.
    const auto document =
        objects({"[1 4 0 R]", "<< /A 1 /Self 5 0 R /Kids [5 0 R 4 0 R] >>", "[7 0 R 7 0 R]", "[8]"}, "loops.pdf");
    const fvpipe::Variant null = typed(fvpipe::Variant::Null);
    EXPECT_EQ(shown(to_fvpipe::processObject(*document->objectById(4))), shown(list({integer(1), null})));
    // From object 5, both Self and the first of Kids lead back to the map still being converted,
    // so they are null. Object 4 is not open at that point, so it converts to its own list, where
    // only its inner reference to itself is null.
    EXPECT_EQ(shown(to_fvpipe::processObject(*document->objectById(5))),
              shown(map({{"A", integer(1)}, {"Self", null}, {"Kids", list({null, list({integer(1), null})})}})));
    // Object 7 is finished when it is met the second time, so it is converted again and does not
    // become null.
    EXPECT_EQ(shown(to_fvpipe::processObject(*document->objectById(6))),
              shown(list({list({integer(8)}), list({integer(8)})})));
}

TEST(WireConversion, ObjectsNestedDeeperThanAnyFileAreRefused)
{
    HostSession session;
    std::vector<std::string> chain;
    // Body i is object 4 + i and holds object 5 + i, so the last of the loop, object 1103, holds
    // the empty array 1104. That nests 1101 different arrays with no loop, so the depth alone must
    // cause the refusal.
    for (int i = 0; i < 1100; ++i)
        chain.push_back("[" + std::to_string(5 + i) + " 0 R]");
    chain.push_back("[]");
    const auto document = objects(chain, "deep.pdf");
    EXPECT_EQ(failureText([&] { to_fvpipe::processObject(*document->objectById(4)); }),
              "The objects to convert nest too deeply.");
}

// The data goes decoded, all of it, so what says how it was encoded goes too.
TEST(WireConversion, AStreamGoesDecoded)
{
    HostSession session;
    QByteArray data;
    // 200 times 13 characters gives 2600 bytes, repetitive enough that the compressed length is
    // far from the decoded one.
    for (int i = 0; i < 200; ++i)
        data += "0 0 1 1 re f ";
    const auto document = objects(
        {mupdf::test::flateStreamObject("/FunctionType 4 /DecodeParms << /Predictor 1 >>", data)}, "filtered.pdf");
    const fvpipe::Stream stream = to_fvpipe::convertStream(cos::stream(document->objectById(4)->cosObject(), true));
    EXPECT_EQ(stream.stream(), data.toStdString());
    // The stream's dictionary is a bare VariantMap; it is wrapped in a Map value because shown()
    // takes a Variant.
    fvpipe::Variant dictionary = typed(fvpipe::Variant::Map);
    *dictionary.mutable_map() = stream.dictionary();
    // Neither the filter nor DecodeParms is left, and Length is the decoded size of 2600.
    // FunctionType, which says nothing about the encoding, passes unchanged.
    EXPECT_EQ(shown(dictionary), shown(map({{"FunctionType", integer(4)}, {"Length", integer(data.size())}})));
}
