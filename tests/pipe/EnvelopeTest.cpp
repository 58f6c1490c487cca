/*
 * Tests the Bottle envelope that carries one request or one reply over the pipe. The tests follow
 * a message's way: finding the member of the envelope that fits a message type, encoding the
 * message inside a Bottle, decoding the bytes again, and reading a reply as an error or as the
 * expected content. Encoded bytes are compared with those of a Bottle filled by hand, so the
 * shortcut and the plain way have to agree. Wrong types and broken bytes are tried as well, and
 * have to end in an empty result rather than in a wrong member.
 */
#include "pipe/Envelope.h"

#include <google/protobuf/descriptor.h>

#include <gtest/gtest.h>

namespace {

using google::protobuf::Descriptor;

// Pairs a message type with the field number its member must have in the envelope.
struct Member
{
    const Descriptor* type;
    int number;
};

} // namespace

// Both ends choose a member by message type; these numbers are the wire's.
TEST(Envelope, FindsEveryRequestAndReplyAtItsNumber)
{
    const Member requests[] = {
        {fvpipe::RequestPing::descriptor(), 1},
        {fvpipe::RequestDocumentOpen::descriptor(), 2},
        {fvpipe::RequestDocumentGetFilename::descriptor(), 3},
        {fvpipe::RequestDocumentGetValueFromInfo::descriptor(), 4},
        {fvpipe::RequestDocumentGetXMPData::descriptor(), 5},
        {fvpipe::RequestDocumentGetPageCount::descriptor(), 6},
        {fvpipe::RequestDocumentShowInAcrobat::descriptor(), 7},
        {fvpipe::RequestDocumentInsertPage::descriptor(), 8},
        {fvpipe::RequestDocumentRemovePage::descriptor(), 9},
        {fvpipe::RequestDocumentFree::descriptor(), 10},
        {fvpipe::RequestDCMGetSeparationColors::descriptor(), 11},
        {fvpipe::RequestDCMColorDoubleConvert::descriptor(), 12},
        {fvpipe::RequestPageGetRotation::descriptor(), 13},
        {fvpipe::RequestPageGetBox::descriptor(), 14},
        {fvpipe::RequestPageGetRastersWeight::descriptor(), 15},
        {fvpipe::RequestPageHasAnnotations::descriptor(), 16},
        {fvpipe::RequestDrawingContextCreate::descriptor(), 17},
        {fvpipe::RequestDrawingContextClear::descriptor(), 18},
        {fvpipe::RequestDrawingContextDrawPage::descriptor(), 19},
        {fvpipe::RequestDrawingContextGetBitmap::descriptor(), 20},
        {fvpipe::RequestDrawingContextFree::descriptor(), 21},
        {fvpipe::RequestOStreamCreate::descriptor(), 22},
        {fvpipe::RequestOStreamBeginPage::descriptor(), 23},
        {fvpipe::RequestOStreamSetPageBox::descriptor(), 24},
        {fvpipe::RequestOStreamAddPage::descriptor(), 25},
        {fvpipe::RequestOStreamAddLine::descriptor(), 26},
        {fvpipe::RequestOStreamAddRectangle::descriptor(), 27},
        {fvpipe::RequestOStreamAddPath::descriptor(), 28},
        {fvpipe::RequestOStreamAddBitmap::descriptor(), 29},
        {fvpipe::RequestOStreamEndPage::descriptor(), 30},
        {fvpipe::RequestOStreamFinalize::descriptor(), 31},
        {fvpipe::RequestOStreamFree::descriptor(), 32},
    };
    const Member replies[] = {
        {fvpipe::ResponseError::descriptor(), 1},
        {fvpipe::ResponseOK::descriptor(), 2},
        {fvpipe::ResponseObjectHandle::descriptor(), 3},
        {fvpipe::BitmapRGB::descriptor(), 4},
        {fvpipe::String::descriptor(), 5},
        {fvpipe::UnsignedInt32::descriptor(), 6},
        {fvpipe::Color::descriptor(), 7},
        {fvpipe::ResponseDCMSeparationColors::descriptor(), 8},
        {fvpipe::ResponsePageGetRotation::descriptor(), 9},
        {fvpipe::ResponsePageGetBox::descriptor(), 10},
        {fvpipe::ResponsePageGetRastersWeight::descriptor(), 11},
    };
    // Runs the same checks over both envelopes; begin and end point into the arrays above.
    const struct
    {
        const Descriptor* envelope;
        const Member* begin;
        const Member* end;
    } envelopes[] = {
        {fvpipe::Bottle_Request::descriptor(), std::begin(requests), std::end(requests)},
        {fvpipe::Bottle_Response::descriptor(), std::begin(replies), std::end(replies)},
    };
    for (const auto& envelope : envelopes) {
        // The count catches a member added to the schema without a row here, which the loop below
        // would not notice.
        EXPECT_EQ(envelope.envelope->FindOneofByName("data")->field_count(), envelope.end - envelope.begin);
        for (const Member* m = envelope.begin; m != envelope.end; ++m) {
            // The lookup goes by the type's full name, such as "fvpipe.RequestPing", not by the
            // name of the field.
            const auto* member = fvpipe::envelopeMember(*envelope.envelope, m->type->full_name());
            // Stops the test before a null member is dereferenced.
            ASSERT_NE(member, nullptr) << m->type->full_name();
            EXPECT_EQ(member->number(), m->number) << m->type->full_name();
        }
    }
}

// The content goes straight into the bytes; they are those of the Bottle
// holding it, whatever the lengths take to write.
TEST(Envelope, EncodesTheBottleOfItsMemberOnly)
{
    fvpipe::Bottle box;
    // Filling the request in place, inside the Bottle, lets the same object serve as the bare
    // content and as part of the expected envelope.
    fvpipe::RequestPageGetBox& boxRequest = *box.mutable_request()->mutable_pagegetbox();
    boxRequest.mutable_page()->set_dochandle("doc-1");
    boxRequest.mutable_page()->set_index(3);
    boxRequest.set_boxtype(fvpipe::TrimBox);
    fvpipe::Bottle ok;
    // Calling mutable_ok is what selects the member; there is nothing in it to set.
    ok.mutable_response()->mutable_ok();
    fvpipe::Bottle bitmap;
    fvpipe::BitmapRGB& pixels = *bitmap.mutable_response()->mutable_bitmap();
    pixels.set_width(100);
    pixels.set_height(100);
    // 100 x 100 pixels of 3 bytes make 30000. A length byte carries 7 bits, so two bytes reach
    // 16383 and this length takes three, as do those of the messages around it.
    pixels.set_data(std::string(30000, 'x'));

    // The encoder returns an optional; an empty one equals no string, so a refused message fails
    // here as well.
    EXPECT_EQ(fvpipe::encodeRequest(boxRequest), fvpipe::encodeBottle(box));
    // An empty member still has to be written with its tag and a length of zero, or the reader
    // could not tell which reply it was.
    EXPECT_EQ(fvpipe::encodeResponse(fvpipe::ResponseOK()), fvpipe::encodeBottle(ok)) << "an empty member";
    EXPECT_EQ(fvpipe::encodeResponse(pixels), fvpipe::encodeBottle(bitmap)) << "lengths of several bytes";
    const fvpipe::DecodedBottle decoded(fvpipe::encodeRequest(boxRequest).value());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->request().pagegetbox().page().index(), 3u);
    const fvpipe::DecodedBottle large(fvpipe::encodeResponse(pixels).value());
    ASSERT_TRUE(large) << "beyond the decoder's first block";
    EXPECT_EQ(large->response().bitmap().data(), pixels.data());

    // A reply used as a request, or a request as a reply, has no member to go into.
    EXPECT_FALSE(fvpipe::encodeRequest(fvpipe::ResponseOK()).has_value());
    EXPECT_FALSE(fvpipe::encodeResponse(boxRequest).has_value());
    EXPECT_FALSE(fvpipe::encodeRequest(box).has_value()) << "a Bottle is no member";
    // The reply type does exist, but not in the request envelope: the search stays within the
    // descriptor it is given.
    EXPECT_EQ(fvpipe::envelopeMember(*fvpipe::Bottle_Request::descriptor(), "fvpipe.ResponseOK"), nullptr);
    // Bottle does hold a Bottle.Request, yet not as a member in the sense of this lookup, which is
    // for what a request or a response carries.
    EXPECT_EQ(fvpipe::envelopeMember(*fvpipe::Bottle::descriptor(), "fvpipe.Bottle.Request"), nullptr);
}

TEST(Envelope, ReadsTheErrorOrTheExpectedMember)
{
    fvpipe::Bottle count;
    count.mutable_response()->mutable_uint32()->set_value(12);
    fvpipe::Bottle failure;
    failure.mutable_response()->mutable_error()->set_message("fvpipe.RequestPing: broken");
    fvpipe::Bottle request;
    request.mutable_request()->mutable_ping()->set_code("child:ping");

    // The caller names the type it expects; error and member are never both set in the cases tried
    // here.
    const fvpipe::ReplyContent expected = fvpipe::readReply(count, *fvpipe::UnsignedInt32::descriptor());
    ASSERT_NE(expected.member, nullptr);
    EXPECT_EQ(expected.error, nullptr);
    // The cast is valid because the descriptor asked for was that of UnsignedInt32.
    EXPECT_EQ(static_cast<const fvpipe::UnsignedInt32*>(expected.member)->value(), 12u);

    // An error is handed out whatever type was expected, so a caller has to look at error before
    // it takes a null member for a mismatch.
    const fvpipe::ReplyContent error = fvpipe::readReply(failure, *fvpipe::UnsignedInt32::descriptor());
    ASSERT_NE(error.error, nullptr);
    EXPECT_EQ(error.error->message(), "fvpipe.RequestPing: broken");
    EXPECT_EQ(error.member, nullptr);

    // Another member than the expected one, or no response at all.
    for (const fvpipe::Bottle* neither : {&count, &request}) {
        // count holds an UnsignedInt32 where a String is asked for, and request has no response.
        // Both pointers stay null, so a caller must handle that third outcome too.
        const fvpipe::ReplyContent other = fvpipe::readReply(*neither, *fvpipe::String::descriptor());
        EXPECT_EQ(other.error, nullptr);
        EXPECT_EQ(other.member, nullptr);
    }
}

// A message that does not decode cleanly is never used as an envelope.
TEST(Envelope, DecodingReportsBrokenMessages)
{
    fvpipe::Bottle box;
    box.mutable_request()->mutable_pagegetbox()->mutable_page()->set_dochandle("doc-1");
    box.mutable_request()->mutable_pagegetbox()->mutable_page()->set_index(2);
    box.mutable_request()->mutable_pagegetbox()->set_boxtype(fvpipe::CropBox);
    const std::string whole = fvpipe::encodeBottle(box);

    // The unbroken bytes are decoded first, so that the failures below come from the damage and
    // not from the message.
    const fvpipe::DecodedBottle decoded(whole);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->request().pagegetbox().boxtype(), fvpipe::CropBox);

    // Lacks the required page index. encodeBottle still writes it; the gap shows up when decoding.
    fvpipe::Bottle missingIndex;
    missingIndex.mutable_request()->mutable_pagegetbox()->mutable_page()->set_dochandle("doc-1");
    missingIndex.mutable_request()->mutable_pagegetbox()->set_boxtype(fvpipe::CropBox);

    // One byte cut off leaves the declared lengths pointing past the end; the second is plain
    // text; the third is well formed but incomplete.
    for (const std::string& broken :
         {whole.substr(0, whole.size() - 1), std::string("#!send:nothing"), fvpipe::encodeBottle(missingIndex)}) {
        EXPECT_FALSE(fvpipe::DecodedBottle(broken)) << broken;
    }

    // What the decoder leaves behind holds no member: nothing to act on by mistake.
    fvpipe::Bottle control;
    // The first byte, '#' or 0x23, reads as the start of a group numbered 4, which the rest of the
    // text never closes.
    EXPECT_FALSE(control.ParseFromString("#!send:nothing"));
    EXPECT_EQ(control.Letter_case(), fvpipe::Bottle::LETTER_NOT_SET);
}
