/*
 * Plays whole "Impose..." runs, in which a scripted peer sends requests to the plug-in inside the
 * real host. Each test builds its requests as protobuf messages, turns them into script steps,
 * runs the host and then compares the peer's recorded replies and the host's report. The steps
 * name objects by handles that the plug-in has yet to give out, such as document_0, so they rely
 * on handles being numbered from 0 for each kind in the order of creation. Adding or moving a step
 * that creates an object changes the handles that later steps must use.
 */
#include "pipe/messages.pb.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/RequestBottles.h"
#include "tests/tools/acrohost/program/HostRun.h"

#include <QDir>
#include <QProcess>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace acrohost::program_test;
using acrohost::test::naming;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

// The request as the peer's script step of that kind that sends it.
QString step(const google::protobuf::Message& request, const QString& kind = "request")
{
    // Base64 keeps the binary message on one line, as the script has one step to a line, with a
    // space between the kind and the message.
    return kind + " " + QByteArray::fromStdString(acrohost::test::requestBytes(request)).toBase64();
}

fvpipe::RequestDocumentOpen open(fvpipe::eDocumentCommand command, const std::string& data = "")
{
    fvpipe::RequestDocumentOpen request;
    request.set_command(command);
    // An empty text leaves the field unset, as for the active document, which needs no title or
    // path.
    if (!data.empty())
        request.set_data(data);
    return request;
}

// Both indexes count from 0: the first page of `from` goes in front of the pages of `to`.
fvpipe::RequestDocumentInsertPage insertFirstPage(const std::string& from, const std::string& to)
{
    fvpipe::RequestDocumentInsertPage request;
    request.mutable_page()->set_dochandle(from);
    request.mutable_page()->set_index(0);
    request.set_targetdochandle(to);
    request.set_atindex(0);
    return request;
}

// What each reply answers: a handle, "OK", "number" or "error: <text>".
std::vector<std::string> answers(const std::vector<std::string>& replies)
{
    std::vector<std::string> result;
    for (const std::string& reply : replies) {
        // Each reply is parsed as a response and reduced to a short text, so that a test can
        // compare a whole run in one list. A kind not foreseen here appears as its debug text,
        // which makes a failed comparison readable.
        const fvpipe::Bottle::Response response = acrohost::test::responseOf({reply, nullptr});
        if (response.has_object())
            result.push_back(response.object().handle());
        else if (response.has_error())
            result.push_back("error: " + response.error().message());
        else if (response.has_uint32())
            result.push_back("number");
        else
            result.push_back(response.has_ok() ? "OK" : response.ShortDebugString());
    }
    return result;
}

// The bitmap of `width` x `height` grey pixels, drawn over a page as large in points.
fvpipe::RequestOStreamAddBitmap addBitmap(const std::string& stream, std::uint32_t width, std::uint32_t height)
{
    fvpipe::RequestOStreamAddBitmap request;
    request.set_handle(stream);
    fvpipe::BitmapRGB& bitmap = *request.mutable_bitmap()->mutable_bitmap();
    bitmap.set_width(width);
    bitmap.set_height(height);
    // Three bytes a pixel: 2000 × 1000 pixels make 6,000,000 bytes. The cast comes first, so that
    // the product is worked out in std::size_t.
    bitmap.set_data(std::string(std::size_t(width) * height * 3, '\x80'));
    fvpipe::Transform2D& transform = *request.mutable_bitmap()->mutable_transform();
    // The matrix stretches the unit square to the bitmap's size: with 2000 and 1000, the corner
    // (1, 1) lands on (2000, 1000).
    transform.set_a(width);
    transform.set_b(0);
    transform.set_c(0);
    transform.set_d(height);
    transform.set_h(0);
    transform.set_v(0);
    return request;
}

int pageCount(const std::string& file)
{
    QProcess qpdf;
    qpdf.start("qpdf", {"--show-npages", QString::fromStdString(file)});
    EXPECT_TRUE(qpdf.waitForFinished());
    // Output that is no number, as for a missing file, counts as 0 pages and so fails the
    // comparison.
    return QString::fromUtf8(qpdf.readAllStandardOutput()).trimmed().toInt();
}

} // namespace

TEST(WholeRun, ShownDocumentsAreSavedInRequestOrderTwiceWhenShownTwiceAndAfterTheirHandlesGo)
{
    const std::string threePages = mupdf::test::writeTempFile(
        "three.pdf", mupdf::test::buildPdf(mupdf::test::pageTree(
                         {"/MediaBox [0 0 100 50]", "/MediaBox [0 0 200 50]", "/MediaBox [0 0 300 50]"})));
    // The active document becomes document_0, the new one document_1 and the loaded one
    // document_2. Both shown documents are freed before the run closes, so their files can be
    // right only if showing them does not depend on their handles afterwards.
    const QString plugin = pluginWithScriptedPeer({
        step(open(fvpipe::GetActiveDocument)),
        step(open(fvpipe::CreateNewDocument, "Imposed")),
        step(insertFirstPage("document_0", "document_1")),
        step(open(fvpipe::LoadDocument, threePages)),
        step(naming<fvpipe::RequestDocumentShowInAcrobat>("document_1")),
        step(naming<fvpipe::RequestDocumentShowInAcrobat>("document_2")),
        step(naming<fvpipe::RequestDocumentShowInAcrobat>("document_1")),
        step(naming<fvpipe::RequestDocumentFree>("document_2")),
        step(naming<fvpipe::RequestDocumentFree>("document_1")),
        "close",
    });
    const QString shown = QDir::temp().filePath("shown");
    const HostRun run = runHost(
        {"--plugin", plugin, "--open", onePagePdf("active.pdf"), "--invoke", "FVV3:Menu:Run", "--shown", shown});

    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // One answer for each of the nine requests: a handle for the three that open a document, "OK"
    // for the others.
    EXPECT_THAT(answers(peerReplies()),
                ElementsAre("document_0", "document_1", "OK", "document_2", "OK", "OK", "OK", "OK", "OK"));
    const std::string folder = shown.toStdString();
    // Files are numbered by the order of showing, not by document: document_1 is both 1.pdf and
    // 3.pdf. For the loaded document only the path is checked, not the title.
    EXPECT_THAT(reportLines(run, "shown: "),
                ElementsAre("shown: " + folder + "/1.pdf \"Imposed\"", StartsWith("shown: " + folder + "/2.pdf "),
                            "shown: " + folder + "/3.pdf \"Imposed\""));
    // The new document holds just the page inserted into it, while the loaded one keeps its three.
    EXPECT_EQ(pageCount(folder + "/1.pdf"), 1);
    EXPECT_EQ(pageCount(folder + "/2.pdf"), 3);
    EXPECT_EQ(pageCount(folder + "/3.pdf"), 1);
    EXPECT_THAT(reportLines(run, "alert: "), ElementsAre());
    EXPECT_THAT(run.report, Contains("item: FVV3:Menu:Run \"Impose...\" enabled"));
}

TEST(WholeRun, AFailingRequestIsAnsweredThenEndsTheRunWithItsTextInTheAlert)
{
    // The active document is not asked for here, so the new one is document_0. No document_9 is
    // ever created, which makes the third request fail; the fourth would succeed if it were
    // served.
    const QString plugin = pluginWithScriptedPeer({
        step(open(fvpipe::CreateNewDocument, "Before")),
        step(naming<fvpipe::RequestDocumentShowInAcrobat>("document_0")),
        step(naming<fvpipe::RequestDocumentGetPageCount>("document_9")),
        step(naming<fvpipe::RequestDocumentGetPageCount>("document_0")),
        "close",
    });
    const HostRun run = runHost({"--plugin", plugin, "--open", onePagePdf("active.pdf"), "--invoke", "FVV3:Menu:Run"});

    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The reply puts the name of the request before this text, while the alert ends with the text
    // alone.
    const std::string failure = "AcrobatFactory: passed handle does not belong to known object: document_9";
    // Three answers to four requests: the connection ends after the error, so the peer gets no
    // reply to the last one and leaves before its "close" step.
    EXPECT_THAT(answers(peerReplies()),
                ElementsAre("document_0", "OK", "error: fvpipe.RequestDocumentGetPageCount: " + failure))
        << "nothing is served after the failure";
    EXPECT_THAT(reportLines(run, "alert: "), ElementsAre(AllOf(StartsWith("alert: Error: Unable to start Folvane\\n"),
                                                               EndsWith("\\n\\n" + failure))));
    // No --shown folder is given, so a dash stands where the path of the saved file would be.
    EXPECT_THAT(reportLines(run, "shown: "), ElementsAre("shown: - \"Before\""))
        << "what was shown before the failure still opens";
    EXPECT_THAT(run.report, Contains("item: FVV3:Menu:Run \"Impose...\" enabled"));
}

// A bitmap given up on while the editor is stopped, and the next request, a
// bitmap for a page; each is far larger than the socket holds. The editor sends
// the one while the other is on its way to it, and both go through: the link
// goes on, each later request with its own reply.
TEST(WholeRun, AnOwedBitmapAndTheNextLargeRequestCrossWithoutHangingTheLink)
{
    // The drawing context, the page and the bitmap share this size, so either bitmap takes about 6
    // MB at three bytes a pixel.
    const std::uint32_t width = 2000;
    const std::uint32_t height = 1000;
    fvpipe::RequestDrawingContextCreate context;
    context.set_width(width);
    context.set_height(height);
    fvpipe::RequestOStreamCreate stream;
    stream.set_title("Imposed");
    fvpipe::RequestOStreamBeginPage page;
    page.set_handle("ostream_0");
    page.mutable_mediabox()->mutable_point()->set_x(0);
    page.mutable_mediabox()->mutable_point()->set_y(0);
    page.mutable_mediabox()->mutable_size()->set_width(width);
    page.mutable_mediabox()->mutable_size()->set_height(height);
    page.set_rotation(fvpipe::Rotation0);
    // The order matters. The objects are created while the editor still answers; after "stop" the
    // first bitmap is asked for and given up, so its reply is still owed when "crossing" sends the
    // second. That step wakes the editor once the socket is full, and both sides then have a large
    // message under way. The plain requests after it show whether replies still match.
    const QString plugin = pluginWithScriptedPeer({
        step(context),
        step(stream),
        step(page),
        "stop",
        step(naming<fvpipe::RequestDrawingContextGetBitmap>("drawingcontext_0"), "give-up"),
        step(addBitmap("ostream_0", width, height), "crossing"),
        step(naming<fvpipe::RequestOStreamEndPage>("ostream_0")),
        step(naming<fvpipe::RequestOStreamFree>("ostream_0")),
        step(naming<fvpipe::RequestDrawingContextFree>("drawingcontext_0")),
        "close",
    });
    // A link that hangs ends the host after its time-out, with exit code 2.
    const HostRun run = runHost(
        {"--plugin", plugin, "--open", onePagePdf("active.pdf"), "--invoke", "FVV3:Menu:Run", "--timeout", "30"});

    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Seven answers to eight requests, as the one given up records none. The "number" in fourth
    // place belongs to the added bitmap; had the owed bitmap been taken for its reply, this and
    // the later answers would be out of step.
    EXPECT_THAT(answers(peerReplies()), ElementsAre("drawingcontext_0", "ostream_0", "OK", "number", "OK", "OK", "OK"));
    EXPECT_THAT(reportLines(run, "alert: "), ElementsAre());
    EXPECT_THAT(run.report, Contains("item: FVV3:Menu:Run \"Impose...\" enabled"));
}
