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

// The request as the peer's script step that sends it.
QString step(const google::protobuf::Message& request)
{
    return "request " + QByteArray::fromStdString(acrohost::test::requestBytes(request)).toBase64();
}

fvpipe::RequestDocumentOpen open(fvpipe::eDocumentCommand command, const std::string& data = "")
{
    fvpipe::RequestDocumentOpen request;
    request.set_command(command);
    if (!data.empty())
        request.set_data(data);
    return request;
}

fvpipe::RequestDocumentInsertPage insertFirstPage(const std::string& from, const std::string& to)
{
    fvpipe::RequestDocumentInsertPage request;
    request.mutable_page()->set_dochandle(from);
    request.mutable_page()->set_index(0);
    request.set_targetdochandle(to);
    request.set_atindex(0);
    return request;
}

// What each reply answers: a handle, "OK" or "error: <text>".
std::vector<std::string> answers(const std::vector<std::string>& replies)
{
    std::vector<std::string> result;
    for (const std::string& reply : replies) {
        const fvpipe::Bottle::Response response = acrohost::test::responseOf({reply, nullptr});
        if (response.has_object())
            result.push_back(response.object().handle());
        else if (response.has_error())
            result.push_back("error: " + response.error().message());
        else
            result.push_back(response.has_ok() ? "OK" : response.ShortDebugString());
    }
    return result;
}

int pageCount(const std::string& file)
{
    QProcess qpdf;
    qpdf.start("qpdf", {"--show-npages", QString::fromStdString(file)});
    EXPECT_TRUE(qpdf.waitForFinished());
    return QString::fromUtf8(qpdf.readAllStandardOutput()).trimmed().toInt();
}

} // namespace

TEST(WholeRun, ShownDocumentsAreSavedInRequestOrderTwiceWhenShownTwiceAndAfterTheirHandlesGo)
{
    const std::string threePages = mupdf::test::writeTempFile(
        "three.pdf", mupdf::test::buildPdf(mupdf::test::pageTree(
                         {"/MediaBox [0 0 100 50]", "/MediaBox [0 0 200 50]", "/MediaBox [0 0 300 50]"})));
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
    EXPECT_THAT(answers(peerReplies()),
                ElementsAre("document_0", "document_1", "OK", "document_2", "OK", "OK", "OK", "OK", "OK"));
    const std::string folder = shown.toStdString();
    EXPECT_THAT(reportLines(run, "shown: "),
                ElementsAre("shown: " + folder + "/1.pdf \"Imposed\"", StartsWith("shown: " + folder + "/2.pdf "),
                            "shown: " + folder + "/3.pdf \"Imposed\""));
    EXPECT_EQ(pageCount(folder + "/1.pdf"), 1);
    EXPECT_EQ(pageCount(folder + "/2.pdf"), 3);
    EXPECT_EQ(pageCount(folder + "/3.pdf"), 1);
    EXPECT_THAT(reportLines(run, "alert: "), ElementsAre());
    EXPECT_THAT(run.report, Contains("item: FVV3:Menu:Run \"Impose...\" enabled"));
}

TEST(WholeRun, AFailingRequestIsAnsweredThenEndsTheRunWithItsTextInTheAlert)
{
    const QString plugin = pluginWithScriptedPeer({
        step(open(fvpipe::CreateNewDocument, "Before")),
        step(naming<fvpipe::RequestDocumentShowInAcrobat>("document_0")),
        step(naming<fvpipe::RequestDocumentGetPageCount>("document_9")),
        step(naming<fvpipe::RequestDocumentGetPageCount>("document_0")),
        "close",
    });
    const HostRun run = runHost({"--plugin", plugin, "--open", onePagePdf("active.pdf"), "--invoke", "FVV3:Menu:Run"});

    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::string failure = "AcrobatFactory: passed handle does not belong to known object: document_9";
    EXPECT_THAT(answers(peerReplies()),
                ElementsAre("document_0", "OK", "error: fvpipe.RequestDocumentGetPageCount: " + failure))
        << "nothing is served after the failure";
    EXPECT_THAT(reportLines(run, "alert: "), ElementsAre(AllOf(StartsWith("alert: Error: Unable to start Folvane\\n"),
                                                               EndsWith("\\n\\n" + failure))));
    EXPECT_THAT(reportLines(run, "shown: "), ElementsAre("shown: - \"Before\""))
        << "what was shown before the failure still opens";
    EXPECT_THAT(run.report, Contains("item: FVV3:Menu:Run \"Impose...\" enabled"));
}
