/*
 * Sends encoded requests to a MessagesProcessor and checks the reply, the reported events and the
 * objects left in AcrobatFactory. A request is built as a protobuf message, wrapped in a Bottle
 * and processed in this process, and its reply is decoded back into a response or an error text.
 * Objects are named on the wire by handles such as document_0, which the registry numbers per
 * kind, so the expected handles depend on the order in which a test creates things. The helpers
 * walk the message descriptors to build requests of the kinds that carry a handle, so the handle
 * tests need no list kept by hand.
 */
#include "plugin/MessagesProcessor/MessagesProcessor.h"
#include "PDF/Acrobat/PipeValues.h"
#include "PDF/Objects/ColorUtility.h"
#include "pipe/Envelope.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"
#include "tests/plugin/OutputFixtures.h"
#include "tests/plugin/RequestBottles.h"
#include "toolbox/error/event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using acrobat::AcrobatFactory;
using acrohost::test::errorOf;
using acrohost::test::HostSession;
using acrohost::test::naming;
using acrohost::test::requestBytes;
using acrohost::test::RequestSender;
using acrohost::test::responseOf;
using fv::MessagesProcessor;
using google::protobuf::FieldDescriptor;
using testing::HasSubstr;

namespace {

// Page 0 is rotated, has a link and paints a spot colour; page 1 is plain.
std::string sourceFile()
{
    // The tree takes objects 1 and 2 and the two pages take 3 and 4, so the objects pushed below
    // become 5, 6 and 7. The page dictionary refers to them by these numbers, so their order must
    // not change.
    auto objects =
        mupdf::test::pageTree({"/MediaBox [0 0 200 300] /Rotate 90 /Annots [5 0 R] /Contents 6 0 R "
                               "/Resources << /ColorSpace << /CS0 [/Separation /Gold /DeviceCMYK 7 0 R] >> >>",
                               "/MediaBox [0 0 100 100]"});
    objects.push_back("<< /Type /Annot /Subtype /Link /Rect [0 0 5 5] >>");
    objects.push_back(mupdf::test::streamObject("", "/CS0 cs 1 scn 0 0 50 50 re f"));
    objects.push_back("<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0.2 1 0] /N 1 >>");
    return mupdf::test::writeTempFile("requests-source.pdf", mupdf::test::buildPdf(objects));
}

fvpipe::RequestDocumentOpen openRequest(fvpipe::eDocumentCommand command, const std::string& data = "")
{
    fvpipe::RequestDocumentOpen request;
    request.set_command(command);
    request.set_data(data);
    return request;
}

fvpipe::PageHandle pageHandle(const std::string& document, std::uint32_t index)
{
    fvpipe::PageHandle page;
    page.set_dochandle(document);
    page.set_index(index);
    return page;
}

template <class Request>
Request onPage(const std::string& document, std::uint32_t index)
{
    Request request;
    *request.mutable_page() = pageHandle(document, index);
    return request;
}

// A handle field added to the messages under another name has to be listed here, or the requests
// that carry it drop out of the handle tests.
bool isHandleField(const FieldDescriptor& field)
{
    return field.name() == "handle" || field.name() == "docHandle" || field.name() == "targetDocHandle";
}

// Sets every required field of the message, each at its default, and every
// handle field to handle; whether it has a handle field.
bool fillNaming(google::protobuf::Message& message, const std::string& handle)
{
    const google::protobuf::Descriptor& type = *message.GetDescriptor();
    const google::protobuf::Reflection& reflection = *message.GetReflection();
    bool named = false;
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        // Handle fields are filled even when they are optional. Other optional fields stay unset,
        // and an optional message is not searched for handles.
        if (field.cpp_type() == FieldDescriptor::CPPTYPE_STRING && isHandleField(field)) {
            reflection.SetString(&message, &field, handle);
            named = true;
            continue;
        }
        if (!field.is_required())
            continue;
        switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // The recursive call stands before the || on purpose: with named first, a handle found
            // earlier would skip the call and leave the nested message's required fields unset.
            named = fillNaming(*reflection.MutableMessage(&message, &field), handle) || named;
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            // Writing the default value still matters, because it marks the field as present, and
            // a message lacking a required field does not count as complete.
            reflection.SetString(&message, &field, field.default_value_string());
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            reflection.SetEnum(&message, &field, field.default_value_enum());
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            reflection.SetDouble(&message, &field, 0);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            reflection.SetFloat(&message, &field, 0);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            reflection.SetBool(&message, &field, false);
            break;
        case FieldDescriptor::CPPTYPE_INT32:
            reflection.SetInt32(&message, &field, 0);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            reflection.SetInt64(&message, &field, 0);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            reflection.SetUInt32(&message, &field, 0);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            reflection.SetUInt64(&message, &field, 0);
            break;
        }
    }
    return named;
}

// One request of every kind that names an object, each naming handle.
std::vector<std::unique_ptr<google::protobuf::Message>> requestsNaming(const std::string& handle)
{
    std::vector<std::unique_ptr<google::protobuf::Message>> requests;
    // The kinds come from the oneof itself, so a newly added request kind is picked up without a
    // change here.
    const google::protobuf::OneofDescriptor& kinds = *fvpipe::Bottle::Request::descriptor()->FindOneofByName("data");
    for (int i = 0; i < kinds.field_count(); ++i) {
        // The prototype belongs to the factory; New makes a separate instance that the caller
        // owns.
        const google::protobuf::Message* prototype =
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(kinds.field(i)->message_type());
        std::unique_ptr<google::protobuf::Message> request(prototype->New());
        // Kinds in which no handle field was found are dropped, and their message is deleted with
        // the unique_ptr.
        if (fillNaming(*request, handle))
            requests.push_back(std::move(request));
    }
    return requests;
}

bool freesItsObject(const google::protobuf::Message& request)
{
    // Compares the last four characters, so fvpipe.RequestDocumentFree matches. The name must have
    // at least four characters, or the subtraction wraps round and compare throws.
    const std::string name = request.GetTypeName();
    return name.compare(name.size() - 4, 4, "Free") == 0;
}

// The registry's text for the handle, after the request's name.
std::string registryText(const google::protobuf::Message& request, const std::string& failure,
                         const std::string& handle)
{
    // For a request that frees its object the text ends after the failure; for the others the
    // handle follows, as in "fvpipe.RequestDocumentGetFilename: AcrobatFactory: found object has
    // wrong type: ostream_0".
    return request.GetTypeName() + ": AcrobatFactory: " + failure + (freesItsObject(request) ? "" : ": " + handle);
}

} // namespace

TEST(MessagesProcessor, MessagesWithoutARequestOfAKnownKind)
{
    fvpipe::RequestPing ping;
    ping.set_code("anything at all");
    fvpipe::Bottle carriesAResponse;
    carriesAResponse.mutable_response()->mutable_ok();
    fvpipe::Bottle noKind;
    noKind.mutable_request();
    // A valid message, which the table cuts three bytes short so that a length given in it runs
    // past the end. The four 0xff bytes fail differently: each has its continuation bit set, so
    // the first number never ends.
    const std::string whole = requestBytes(naming<fvpipe::RequestDocumentGetFilename>("document_0"));
    const struct
    {
        std::string bytes;
        const char* reply;
    } cases[] = {
        {fvpipe::encodeBottle(carriesAResponse), ": Received Bottle has no request."},
        {std::string(), ": Received Bottle has no request."},
        {whole.substr(0, whole.size() - 3), ": Received Bottle could not be parsed."},
        {"\xff\xff\xff\xff", ": Received Bottle could not be parsed."},
        {fvpipe::encodeBottle(noKind), ": Unknown message received from Folvane app."},
    };
    HostSession session;
    MessagesProcessor processor;
    for (const auto& c : cases) {
        // A new context for each case, so the single event expected below can only come from this
        // message.
        toolbox::error::event_context events;
        const MessagesProcessor::sMessageReply reply = processor.processSingleMessage(c.bytes);
        EXPECT_EQ(errorOf(reply), c.reply);
        EXPECT_TRUE(reply.exception) << c.reply;
        ASSERT_EQ(events.events().size(), 1u) << c.reply;
        const toolbox::error::event& reported = events.events()[0];
        // Skips the leading ": " of the reply, so ": Unknown message" becomes " => Unknown
        // message". Nothing stands before the arrow because no request name is known at this
        // point.
        const std::string described = std::string(" => ") + (c.reply + 2);
        EXPECT_EQ(reported.message(), described);
        EXPECT_EQ(reported.description(), described);
        EXPECT_EQ(reported.eventType(), toolbox::error::event::warning);
        EXPECT_EQ(reported.where().function,
                  "sMessageReply fv::MessagesProcessor::processSingleMessage(const std::string &)");
    }

    toolbox::error::event_context events;
    // The same processor answers normally after the failures, and reports no event.
    const MessagesProcessor::sMessageReply answer = processor.processSingleMessage(requestBytes(ping));
    EXPECT_TRUE(responseOf(answer).has_ok());
    EXPECT_FALSE(answer.exception);
    EXPECT_TRUE(events.events().empty());
}

TEST(MessagesProcessor, DocumentsOpenByTheirThreeCommands)
{
    HostSession session;
    RequestSender sender;
    const std::string source = sourceFile();
    // No window is open yet, so there is no active document to hand out.
    EXPECT_EQ(sender.error(openRequest(fvpipe::GetActiveDocument)),
              "fvpipe.RequestDocumentOpen: Failed to open 'Active document'.");
    EXPECT_THAT(sender.error(openRequest(fvpipe::LoadDocument, source + ".missing")),
                testing::StartsWith("fvpipe.RequestDocumentOpen: Failed to load document " + source + ".missing, "));

    session.host().openInWindow(source);
    // The two failed attempts above used up no number: the first document that opens is
    // document_0.
    EXPECT_EQ(sender.handle(openRequest(fvpipe::GetActiveDocument)), "document_0");
    EXPECT_EQ(sender.handle(openRequest(fvpipe::CreateNewDocument, "Sheets")), "document_1");
    EXPECT_EQ(sender.handle(openRequest(fvpipe::LoadDocument, source)), "document_2");

    // The wire cannot carry a command outside the three.
    fvpipe::RequestDocumentOpen active;
    active.set_command(fvpipe::GetActiveDocument);
    std::string outside = requestBytes(active);
    // With no data set, the command is the last field: tag byte 0x08, then its value 0. Replacing
    // just the value byte leaves the lengths right, so the unknown command alone makes parsing
    // fail.
    ASSERT_EQ(outside.substr(outside.size() - 2), std::string("\x08\x00", 2));
    outside.back() = '\x07';
    EXPECT_EQ(errorOf(sender.processor().processSingleMessage(outside)), ": Received Bottle could not be parsed.");
}

TEST(MessagesProcessor, EachResponseLandsInItsOwnField)
{
    HostSession session;
    RequestSender sender;
    const std::string document = sender.handle(openRequest(fvpipe::LoadDocument, sourceFile()));
    using Response = fvpipe::Bottle::Response;
    // Reports an unexpected error under the request's name and then carries on, so the checks that
    // follow still run.
    const auto answer = [&](const google::protobuf::Message& request) {
        const MessagesProcessor::sMessageReply reply = sender.send(request);
        EXPECT_FALSE(reply.exception) << request.GetTypeName() << ": " << errorOf(reply);
        return responseOf(reply);
    };

    EXPECT_EQ(answer(naming<fvpipe::RequestDocumentGetPageCount>(document)).uint32().value(), 2u);
    EXPECT_EQ(answer(onPage<fvpipe::RequestPageHasAnnotations>(document, 0)).uint32().value(), 1u);
    EXPECT_EQ(answer(onPage<fvpipe::RequestPageHasAnnotations>(document, 1)).uint32().value(), 0u);
    EXPECT_EQ(answer(naming<fvpipe::RequestDocumentGetFilename>(document)).string().value(), sourceFile());
    EXPECT_EQ(answer(onPage<fvpipe::RequestPageGetRotation>(document, 0)).pagegetrotation().rotation(),
              fvpipe::Rotation90);
    auto box = onPage<fvpipe::RequestPageGetBox>(document, 0);
    box.set_boxtype(fvpipe::MediaBox);
    // The box is given unrotated: the page is 200 by 300 with a rotation of 90, and its height is
    // still 300.
    EXPECT_EQ(answer(box).pagegetbox().box().size().height(), 300);
    EXPECT_EQ(answer(onPage<fvpipe::RequestPageGetRastersWeight>(document, 1)).data_case(),
              Response::kPageGetRastersWeight);
    const Response separations = answer(naming<fvpipe::RequestDCMGetSeparationColors>(document));
    // The one Separation colour space on page 0 gives the one colour.
    ASSERT_EQ(separations.separationcolors().colors_size(), 1);
    auto convert = naming<fvpipe::RequestDCMColorDoubleConvert>(document);
    *convert.mutable_color() = acrobat::toPipeColor(pdf::ColorUtility::fromGray(0.25));
    const Response converted = answer(convert);
    ASSERT_EQ(converted.data_case(), Response::kColor);
    EXPECT_THAT(converted.color().components(), testing::ElementsAre(0.25));

    fvpipe::RequestDrawingContextCreate create;
    create.set_width(2);
    create.set_height(1);
    const std::string context = sender.handle(create);
    auto clear = naming<fvpipe::RequestDrawingContextClear>(context);
    clear.mutable_color()->set_r(255);
    clear.mutable_color()->set_g(0);
    clear.mutable_color()->set_b(10);
    EXPECT_TRUE(answer(clear).has_ok());
    const fvpipe::BitmapRGB bitmap = answer(naming<fvpipe::RequestDrawingContextGetBitmap>(context)).bitmap();
    EXPECT_EQ(bitmap.width(), 2u);
    // Two pixels of red, green and blue, 255, 0 and 10, with no padding after the row. The length
    // is passed because the text contains zero bytes, at which a plain literal would be cut off.
    EXPECT_EQ(bitmap.data(), std::string("\xff\x00\x0a\xff\x00\x0a", 6));

    // The document has pages 0 and 1, so 2 is the first index out of range.
    box.mutable_page()->set_index(2);
    EXPECT_EQ(sender.error(box), "fvpipe.RequestPageGetBox: Requested page index is out of bounds.");
    try {
        // Called directly, since this type has no field among the responses and the call has to
        // throw.
        MessagesProcessor::constructResponseMessage(fvpipe::Rect());
        ADD_FAILURE() << "a rectangle is no response";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Bottle does not support provided response type: fvpipe.Rect");
    }
}

// Every request that names an object, with a handle nobody registered and
// with the handle of another kind of object.
TEST(MessagesProcessor, UnknownAndMistypedHandlesFail)
{
    HostSession session;
    RequestSender sender;
    // Registers document_0, which the last loop below passes to requests meant for other kinds of
    // object.
    sender.handle(openRequest(fvpipe::LoadDocument, sourceFile()));
    fvpipe::RequestOStreamCreate stream;
    stream.set_title("Sheets");
    ASSERT_EQ(sender.handle(stream), "ostream_0");

    const auto requests = requestsNaming("nothing_7");
    // The fixed number guards the loops below: should the descriptor walk find fewer requests,
    // they would pass while checking less. Adding a request kind that names an object means
    // raising it.
    EXPECT_EQ(requests.size(), 28u);
    for (const auto& request : requests) {
        toolbox::error::event_context events;
        const MessagesProcessor::sMessageReply reply = sender.send(*request);
        const std::string text = registryText(*request, "passed handle does not belong to known object", "nothing_7");
        EXPECT_EQ(errorOf(reply), text);
        EXPECT_TRUE(reply.exception);
        ASSERT_EQ(events.events().size(), 1u) << text;
        // The first ": " ends the request's name, so the event is expected to read name, arrow,
        // then the rest of the reply.
        EXPECT_EQ(events.events()[0].message(), request->GetTypeName() + " => " + text.substr(text.find(": ") + 2));
        EXPECT_EQ(events.events()[0].eventType(), toolbox::error::event::warning);
    }
    for (const auto& request : requestsNaming("ostream_0")) {
        // For these requests ostream_0 is the right kind of object, so they would not fail on its
        // type.
        if (request->GetTypeName().find("OStream") != std::string::npos)
            continue;
        EXPECT_EQ(sender.error(*request), registryText(*request, "found object has wrong type", "ostream_0"));
    }
    for (const auto& request : requestsNaming("document_0")) {
        const std::string name = request->GetTypeName();
        // The reverse choice: just the stream and drawing context requests are sent, because the
        // others may accept a document and would then act on it, even free it.
        if (name.find("OStream") != std::string::npos || name.find("DrawingContext") != std::string::npos) {
            EXPECT_EQ(sender.error(*request), registryText(*request, "found object has wrong type", "document_0"));
        }
    }
}

// The registry answers nothing once finalised; no request may act on that.
TEST(MessagesProcessor, AfterTheRegistryIsFinalizedEveryHandleFails)
{
    HostSession session;
    RequestSender sender;
    sender.handle(openRequest(fvpipe::LoadDocument, sourceFile()));
    fvpipe::RequestOStreamCreate stream;
    stream.set_title("Sheets");
    sender.handle(stream);
    fvpipe::RequestDrawingContextCreate create;
    create.set_width(1);
    create.set_height(1);
    sender.handle(create);
    // One object of each kind was registered before this, so the handles below were good until now
    // and can fail only because of the finalisation.
    AcrobatFactory::instance().finalize();

    for (const char* handle : {"document_0", "ostream_0", "drawingcontext_0"}) {
        // This failure is worded without the handle for every request, which is why registryText
        // is not used here.
        for (const auto& request : requestsNaming(handle))
            EXPECT_EQ(sender.error(*request), request->GetTypeName() + ": AcrobatFactory: registry is finalized");
    }
}

TEST(MessagesProcessor, TheShowListKeepsWhatItWasGiven)
{
    HostSession session;
    RequestSender sender;
    const std::string document = sender.handle(openRequest(fvpipe::LoadDocument, sourceFile()));
    // Sent three times: twice while the document is registered, and once after it has been freed.
    const auto show = naming<fvpipe::RequestDocumentShowInAcrobat>(document);
    EXPECT_TRUE(responseOf(sender.send(show)).has_ok());
    EXPECT_TRUE(responseOf(sender.send(show)).has_ok());
    EXPECT_TRUE(responseOf(sender.send(naming<fvpipe::RequestDocumentFree>(document))).has_ok());
    EXPECT_FALSE(AcrobatFactory::instance().isRegistered(document));

    // A reference to the processor's own list, so the size check at the end sees whatever the
    // failed request did to it.
    const auto& shown = sender.processor().showList();
    ASSERT_EQ(shown.size(), 2u);
    // Showing a document twice gives two entries for the same object; duplicates are kept.
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(shown[0]->getPagesCount(), 2u) << "the freed document lives on in the list";
    EXPECT_EQ(sender.error(show), "fvpipe.RequestDocumentShowInAcrobat: AcrobatFactory: passed handle does not "
                                  "belong to known object: " +
                                      document);
    // The failed request must add nothing, not even an empty entry.
    EXPECT_EQ(shown.size(), 2u);
}
