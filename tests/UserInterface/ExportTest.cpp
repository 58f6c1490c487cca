// The export's proposed target and the export as a long operation.
#include "tests/UserInterface/AppFixture.h"

#include "tests/PDF/Acrobat/ReportedEvents.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"

#include "basics/RecentFiles.h"
#include "basics/StandardFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using interface_test::AppTest;
using interface_test::openSource;
using toolbox::qt::ui::LongOperation;

class Export : public AppTest
{
protected:
    // Asks afresh on every call, so a test can change a setting or a path and see the effect at
    // once.
    QString proposal() { return js("app.makeOutputPathOrName()").toString(); }

    // The export operation for the target, not started.
    LongOperation* prepare(const QString& target)
    {
        // The target is pasted between single quotes, so it must not contain a quote or a
        // backslash. The result is null if the expression returns no operation.
        return js(QString("app.generate('%1')").arg(target)).value<LongOperation*>();
    }

    // Runs the operation to its end.
    static void finish(LongOperation* operation)
    {
        // Connected before the start, so that a signal sent from within start() is not lost.
        QSignalSpy finished(operation, &LongOperation::finished);
        operation->start();
        // wait() only sees signals that are still to come, so an operation that has already ended
        // must be recognised by its state. A failure here leaves only this helper; the calling
        // test goes on.
        ASSERT_TRUE(operation->isFinished() || finished.wait(30000));
    }
};

// Walks through the sources of the proposal from weakest to strongest: the desktop, the folder of
// the opened source, the last used path, the imposed folder from the settings and finally the mode
// driven by Acrobat. Each step leaves the earlier ones in place, which shows that the newer one
// wins.
TEST_F(Export, TheProposalFollowsTheModeTheImposedFolderAndTheLastUsedPath)
{
    EXPECT_EQ(proposal(), desktopLocation()); // nothing opened or written yet

    const QString folder = QDir::temp().filePath("x");
    QDir().mkpath(folder);
    const QString source = folder + "/Brochure.pdf";
    QFile::copy(shell_test::writeSourcePdf("plain.pdf"), source);
    ASSERT_TRUE(app().loadFile(source));
    EXPECT_EQ(proposal(), folder + "/Brochure_Imposed.pdf");

    aux::rememberLastUsedPath(folder + "/Print/B.pdf"); // as a successful export does
    EXPECT_EQ(proposal(), folder + "/Print/B.pdf");

    // A plain file where a folder would be needed. The imposed folder below it cannot be created,
    // so the proposal falls back to the last used path.
    const QString blocker = QDir::temp().filePath("blocker");
    presets_test::writeFile(blocker, "a file, so no folder can be made below it");
    const struct
    {
        QString imposedFolder;
        QString proposed;
    } cases[] = {
        {QDir::temp().filePath("out"), QDir::temp().filePath("out/Brochure_Imposed.pdf")},
        {QDir::temp().filePath("new/deep"), QDir::temp().filePath("new/deep/Brochure_Imposed.pdf")},
        {blocker + "/out", folder + "/Print/B.pdf"},
    };
    // Only this folder exists beforehand. "new/deep" is left out on purpose: asking for the
    // proposal has to create it, as the check after the loop confirms.
    QDir().mkpath(QDir::temp().filePath("out"));
    for (const auto& c : cases) {
        Settings::instance().setImposedFolderPath(c.imposedFolder);
        EXPECT_EQ(proposal(), c.proposed) << c.imposedFolder.toStdString();
    }
    EXPECT_TRUE(QDir(QDir::temp().filePath("new/deep")).exists());

    // Driven by Acrobat the proposal names the new document.
    parse({"--pipe=fv_link"});
    // A bare file name without any folder, although a last used path is still remembered.
    EXPECT_EQ(proposal(), "Brochure_Imposed.pdf");
}

TEST_F(Export, TheOperationWritesNothingUntilStartedThenACheckedPdf)
{
    openSource("Brochure.pdf", 3);
    const QString target = QDir::temp().filePath("Brochure out.pdf");
    LongOperation* operation = prepare(target);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isStarted());
    EXPECT_EQ(operation->title(), "Exporting PDF");
    EXPECT_FALSE(operation->continuous());
    // generate() only prepares the operation; the file may appear no earlier than start().
    EXPECT_FALSE(QFile::exists(target));

    finish(operation);
    EXPECT_TRUE(operation->result()->ok());
    // Needs the qpdf tool on the search path. If it cannot be started the result is negative, so a
    // missing tool fails the test as well.
    EXPECT_EQ(QProcess::execute("qpdf", {"--check", target}), 0);
    // A successful export becomes the last used path, and the next proposal follows it.
    EXPECT_EQ(aux::lastUsedPath(), target);
    EXPECT_EQ(proposal(), target);
}

TEST_F(Export, AFailingExportGivesAFailedResultAndAWarning)
{
    const QString source = openSource("Brochure.pdf");
    // The folder does not exist and the export does not create it, unlike the proposal with the
    // imposed folder.
    const QString target = QDir::temp().filePath("missing/out.pdf");
    LongOperation* operation = prepare(target);
    finish(operation);

    const toolbox::qt::ui::OperationResult* result = operation->result();
    EXPECT_FALSE(result->ok());
    EXPECT_EQ(result->code(), 1);
    EXPECT_EQ(result->title(), "PDF generation failed");
    EXPECT_FALSE(result->description().isEmpty());
    EXPECT_EQ(result->url(), "");
    // Exactly one event is expected, with the same text as the description the user gets in the
    // result.
    EXPECT_THAT(events(), ::testing::ElementsAre("8: " + result->description().toStdString()));
    // The place of the report is the lambda inside generate(), so moving the report or changing
    // either signature changes this text.
    EXPECT_EQ(
        acrobat::test::ReportedEvents::instance().all().front().where().function,
        "auto declarative::QMLController::generate(QString)::(anonymous class)::operator()(LongOperation *) const");
    // Opening the source stored this path; a failed export must not overwrite it with its target.
    EXPECT_EQ(aux::lastUsedPath(), source);
}

TEST_F(Export, TheOpenSourceIsNeverReplaced)
{
    // Without prefix and suffix the proposal is the source itself.
    Settings::instance().setOutputFileSuffix("");
    const QString source = openSource("Brochure.pdf");
    const QByteArray before = shell_test::fileBytes(source);
    // Fatal, because with any other proposal the export would write elsewhere and the test would
    // prove nothing about the source.
    ASSERT_EQ(proposal(), source);

    LongOperation* operation = prepare(proposal());
    finish(operation);
    EXPECT_FALSE(operation->result()->ok());
    EXPECT_EQ(operation->result()->title(), "PDF generation failed");
    EXPECT_EQ(operation->result()->description(),
              QString("'%1' is the open source document and cannot be replaced.").arg(source));
    // Comparing the bytes shows that the refusal comes before anything is written to the source.
    EXPECT_EQ(shell_test::fileBytes(source), before);
}

} // namespace
