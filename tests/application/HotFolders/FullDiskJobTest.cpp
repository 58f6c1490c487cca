// A hot-folder job whose target folder is on a full disk, with the built
// program as its child: the job fails, and neither the source nor an earlier
// output is lost.
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/Presets/DocumentXml.h"
#include "tests/application/HotFolders/HotFolderFixture.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SmallDisk.h"

#include <QFile>

#include <gmock/gmock.h>

using namespace folvane::test;

namespace {

using FullDiskJob = HotFolderFixture;

// One page to a sheet without marks: an output small enough to sit in a write
// buffer until its end, where a full disk used to go unnoticed.
void writeOneUpPreset(const QString& path)
{
    app::model::registerMetaTypes();
    app::model::FVDocument document;
    app::model::DocumentModel& model = *app::model::getDocumentModel(&document);
    model.setColumns(1);
    model.setRows(1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    serializeDocumentXml(document, &file);
}

TEST_F(FullDiskJob, FailsAndKeepsTheSourceAndTheEarlierOutput)
{
    useProgram();
    writeOneUpPreset(preset);
    SmallDisk disk(output);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const QByteArray earlier = "an earlier result";
    write("out/a_Imposed.pdf", earlier);
    disk.fill();
    const std::shared_ptr<HotFolder> folder = inbox();
    folder->setDeleteSourceFiles(true);
    const QString source = pdf("in/a.pdf");

    const HotFolderJobPtr job = listedJob(*folder, "a.pdf");
    runJob(*job);

    EXPECT_EQ(job->status(), HotFolderJob::Failed);
    EXPECT_THAT(job->log().toStdString(), ::testing::HasSubstr("No space left on device"));
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_EQ(fileText(output + "/a_Imposed.pdf").toUtf8(), earlier);
}

} // namespace
