/*
 * Pins down the schema of the pipe's messages as the generated classes see it: the declarations
 * and their order, the exact bytes of small messages, and what the reader accepts or refuses.
 * Messages are built with the generated setters, or from hex text through fromHex, and compared as
 * hex through toHex. A failure here means that the two ends may no longer understand each other,
 * even if the code still compiles. Several expected values rest on proto2 rules, such as required
 * fields and unpacked repeated numbers.
 */
#include "pipe/messages.pb.h"

#include "tests/pipe/Bytes.h"

#include <google/protobuf/descriptor.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using fvpipe::test::fromHex;
using fvpipe::test::toHex;

namespace {

// Setting the value does not set the type: they are separate fields, and a Variant without its
// type does not decode.
fvpipe::Variant int32Variant(int value)
{
    fvpipe::Variant variant;
    variant.set_type(fvpipe::Variant::Int32);
    variant.set_int32(value);
    return variant;
}

fvpipe::Bottle pingBottle()
{
    fvpipe::Bottle bottle;
    bottle.mutable_request()->mutable_ping()->set_code("child:ping");
    return bottle;
}

} // namespace

// Both ends are built from one file; its declarations, in this order, are
// what each end's descriptors must hold.
TEST(PipeSchema, DeclaresTheMessagesAndEnumsInOrder)
{
    // The top level of the file alone is listed; nested types such as Bottle.Request are not. A
    // new message needs its name here, at the place where it is declared.
    const std::vector<std::string> messages = {"Variant",
                                               "Stream",
                                               "VariantList",
                                               "VariantMap",
                                               "Overprint",
                                               "Point",
                                               "Size",
                                               "Rect",
                                               "ColorRGB",
                                               "Vector4",
                                               "Transform2D",
                                               "PageHandle",
                                               "Color",
                                               "Buffer",
                                               "String",
                                               "UnsignedInt32",
                                               "BitmapRGB",
                                               "ResponseObjectHandle",
                                               "ResponseOK",
                                               "ResponseError",
                                               "RequestPing",
                                               "RequestDocumentOpen",
                                               "RequestDocumentGetFilename",
                                               "RequestDocumentGetValueFromInfo",
                                               "RequestDocumentGetXMPData",
                                               "RequestDocumentGetPageCount",
                                               "RequestDocumentShowInAcrobat",
                                               "RequestDocumentInsertPage",
                                               "RequestDocumentRemovePage",
                                               "RequestDocumentFree",
                                               "RequestPageGetRotation",
                                               "ResponsePageGetRotation",
                                               "RequestPageGetBox",
                                               "ResponsePageGetBox",
                                               "RequestPageGetRastersWeight",
                                               "ResponsePageGetRastersWeight",
                                               "RequestPageHasAnnotations",
                                               "RequestDrawingContextCreate",
                                               "RequestDrawingContextClear",
                                               "RequestDrawingContextDrawPage",
                                               "RequestDrawingContextGetBitmap",
                                               "RequestDrawingContextFree",
                                               "PageParams",
                                               "LineParams",
                                               "RectangleParams",
                                               "BitmapParams",
                                               "PathParams",
                                               "RequestOStreamCreate",
                                               "RequestOStreamBeginPage",
                                               "RequestOStreamSetPageBox",
                                               "RequestOStreamAddPage",
                                               "RequestOStreamAddLine",
                                               "RequestOStreamAddRectangle",
                                               "RequestOStreamAddBitmap",
                                               "RequestOStreamAddPath",
                                               "RequestOStreamEndPage",
                                               "RequestOStreamFinalize",
                                               "RequestOStreamFree",
                                               "RequestDCMGetSeparationColors",
                                               "ResponseDCMSeparationColors",
                                               "RequestDCMColorDoubleConvert",
                                               "Bottle"};
    const std::vector<std::string> enums = {"eFont", "eBoxType", "eDocumentCommand", "eRotation"};

    // The file is reached through one of its messages, so these are the descriptors compiled into
    // this program.
    const google::protobuf::FileDescriptor* file = fvpipe::Bottle::descriptor()->file();
    EXPECT_EQ(file->name(), "messages.proto");
    EXPECT_EQ(file->package(), "fvpipe");
    // The required fields checked further down exist in proto2, not in proto3.
    EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO2);
    std::vector<std::string> declaredMessages;
    for (int i = 0; i < file->message_type_count(); ++i)
        declaredMessages.push_back(file->message_type(i)->name());
    // Comparing whole vectors catches a missing, an added and a moved declaration alike.
    EXPECT_EQ(declaredMessages, messages);
    std::vector<std::string> declaredEnums;
    for (int i = 0; i < file->enum_type_count(); ++i)
        declaredEnums.push_back(file->enum_type(i)->name());
    EXPECT_EQ(declaredEnums, enums);
    // A message type has one descriptor within its pool, so comparing the pointers is enough.
    EXPECT_EQ(fvpipe::Variant::descriptor()->FindFieldByName("stream")->message_type(), fvpipe::Stream::descriptor());
}

// Fixes the bytes themselves, as a round trip would still pass if both directions changed
// together. A tag is the field number times 8 plus the wire type: 08 is field 1 as a number, 18
// field 3 as a number, 0a field 1 with a length.
TEST(PipeSchema, EncodesToTheFixedBytes)
{
    fvpipe::Variant null;
    null.set_type(fvpipe::Variant::Null);
    fvpipe::Bottle ok;
    // Selects the empty member, which is written as 12 00 inside the response; a Bottle with
    // nothing selected writes no bytes at all.
    ok.mutable_response()->mutable_ok();
    fvpipe::Bottle annotations;
    annotations.mutable_request()->mutable_pagehasannotations()->mutable_page()->set_dochandle("d");
    annotations.mutable_request()->mutable_pagehasannotations()->mutable_page()->set_index(0);

    // The ping from the inside out: "child:ping" has 10 bytes, so its field is 0a 0a and the text,
    // 12 bytes. The request wraps these as 0a 0c, giving 14, and the Bottle as 0a 0e. Member 16
    // has the tag 16 * 8 + 2 = 130, which no longer fits into 7 bits and becomes 82 01; members up
    // to 15 take one byte.
    const struct
    {
        const char* what;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"Null variant", null.SerializeAsString(), "08 00"},
        {"Int32 variant", int32Variant(5).SerializeAsString(), "08 02 18 05"},
        {"ping envelope", pingBottle().SerializeAsString(), "0a 0e 0a 0c 0a 0a " + toHex("child:ping")},
        {"ok reply", ok.SerializeAsString(), "12 02 12 00"},
        {"ResponseOK", fvpipe::ResponseOK().SerializeAsString(), ""},
        {"no separation colours", fvpipe::ResponseDCMSeparationColors().SerializeAsString(), ""},
        {"envelope without a member", fvpipe::Bottle().SerializeAsString(), ""},
        {"request member 16", annotations.request().SerializeAsString().substr(0, 2), "82 01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toHex(c.bytes), c.expected) << c.what;
}

TEST(PipeSchema, RepeatedNumbersAreWrittenUnpackedAndReadEitherWay)
{
    // The space takes 0a 02 08 00. After it, each component has its own tag 11, field 2 with 64
    // bits, and its eight bytes, lowest first: 0.5 ends in e0 3f, 1.0 in f0 3f.
    fvpipe::Color color;
    color.mutable_space()->set_type(fvpipe::Variant::Null);
    color.add_components(0.5);
    color.add_components(1.0);
    EXPECT_EQ(toHex(color.SerializeAsString()), "0a 02 08 00 11 00 00 00 00 00 00 e0 3f 11 00 00 00 00 00 00 f0 3f");

    fvpipe::Color packed;
    // The packed form has one tag for all: 12 is field 2 with a length, and 10 is hex for 16
    // bytes, two doubles. A reader must take it although this schema does not write it.
    ASSERT_TRUE(packed.ParseFromString(fromHex("0a 02 08 00 12 10 00 00 00 00 00 00 e0 3f 00 00 00 00 00 00 f0 3f")));
    EXPECT_EQ(std::vector<double>(packed.components().begin(), packed.components().end()),
              (std::vector<double>{0.5, 1.0}));

    // An empty repeated field leaves no trace in the bytes, so no components and an absent field
    // look the same to the reader.
    fvpipe::Color spaceOnly;
    spaceOnly.mutable_space()->set_type(fvpipe::Variant::Null);
    EXPECT_EQ(toHex(spaceOnly.SerializeAsString()), "0a 02 08 00");
}

// Required fields are checked when reading, not by the partial encoder that
// the ends use: the reader learns of the gap and still sees the defaults.
TEST(PipeSchema, MissingRequiredFieldsFailOnlyTheDecode)
{
    fvpipe::Variant untyped;
    untyped.set_int32(7);
    std::string bytes;
    // SerializePartialToString does not check for required fields, so the message without a type
    // can be written at all.
    ASSERT_TRUE(untyped.SerializePartialToString(&bytes));
    fvpipe::Variant read;
    // The parse reports failure but keeps what it has read: int32 is 7, and type, which never
    // came, reads as its default.
    EXPECT_FALSE(read.ParseFromString(bytes));
    EXPECT_EQ(read.type(), fvpipe::Variant::Null);
    EXPECT_EQ(read.int32(), 7);

    // Command 7 is no eDocumentCommand: the field stays absent and reads as the first value.
    fvpipe::RequestDocumentOpen open;
    // 08 07 is field 1 with the value 7.
    EXPECT_FALSE(open.ParseFromString(fromHex("08 07")));
    // Whoever looked at command alone would see GetActiveDocument, a command nobody sent; the
    // parse result or has_command tells the two apart.
    EXPECT_FALSE(open.has_command());
    EXPECT_EQ(open.command(), fvpipe::GetActiveDocument);
    EXPECT_FALSE(fvpipe::eDocumentCommand_IsValid(7));
}

TEST(PipeSchema, StringsCarryBytesUnchecked)
{
    fvpipe::Variant text;
    text.set_type(fvpipe::Variant::String);
    // The length is given because the text contains a zero byte; without it the string would end
    // after two bytes. The bytes are not valid UTF-8, and still have to arrive unchanged.
    text.set_string(std::string("\xff\xfe\x00(\xc3", 5));
    fvpipe::Variant read;
    ASSERT_TRUE(read.ParseFromString(text.SerializeAsString()));
    EXPECT_EQ(read.string(), text.string());
}

TEST(PipeSchema, MapEntriesReadTheSameInAnyOrder)
{
    // Key "A" with a Null value (08 00), key "B" with an Int32 9 (08 02 18 09).
    const std::string entryA = "0a 07 0a 01 41 12 02 08 00";
    // On the wire a map is a repeated entry with the key as field 1 and the value as field 2. The
    // key takes 3 bytes here; with a value field of 4 bytes, entry A has length 07, and with one
    // of 6 bytes, entry B has 09.
    const std::string entryB = "0a 09 0a 01 42 12 04 08 02 18 09";
    // Protobuf does not promise an order for the entries, so the test compares the map read and
    // not its bytes.
    for (const std::string& wire : {entryA + " " + entryB, entryB + " " + entryA}) {
        SCOPED_TRACE(wire);
        fvpipe::VariantMap map;
        ASSERT_TRUE(map.ParseFromString(fromHex(wire)));
        // An entry read twice under one key would leave fewer than two.
        ASSERT_EQ(map.data().size(), 2u);
        EXPECT_EQ(map.data().at("A").type(), fvpipe::Variant::Null);
        EXPECT_EQ(map.data().at("B").int32(), 9);
    }
}

TEST(PipeSchema, ValueTreesDeeperThanTheRecursionLimitFailToDecode)
{
    // Builds a chain of lists, one inside the other, with a Null at the bottom. The type is set at
    // each level because it is required; otherwise the parse could fail for that reason instead of
    // the depth.
    const auto nested = [](int depth) {
        fvpipe::Variant root;
        fvpipe::Variant* level = &root;
        for (int i = 0; i < depth; ++i) {
            level->set_type(fvpipe::Variant::List);
            // The pointer stays valid: the new value is owned by root, and its list gets no second
            // one.
            level = level->mutable_list()->add_values();
        }
        level->set_type(fvpipe::Variant::Null);
        return root.SerializeAsString();
    };
    fvpipe::Variant read;
    // A level costs two nested messages, the list and the Variant in it. 40 levels make 80, within
    // protobuf's default limit of 100; 60 make 120 and are refused. Writing has no such limit, so
    // a sender does not notice that its tree is too deep.
    EXPECT_TRUE(read.ParseFromString(nested(40)));
    EXPECT_FALSE(read.ParseFromString(nested(60)));
}
