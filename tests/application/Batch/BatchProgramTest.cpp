// Batches run by the built program itself, as the batch view runs them.
#include "application/Basics/ProgramPath.h"
#include "tests/application/Batch/BatchFixture.h"
#include "tests/application/Batch/SmallPdf.h"
#include "tests/support/QStringPrinting.h"

#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>

using namespace folvane::test;
using ::testing::HasSubstr;

namespace {

const QString frame = "======================================";

class BatchProgramTest : public BatchFixture
{
protected:
    void SetUp() override
    {
        BatchFixture::SetUp();
        setProgramPath(FOLVANE_PROGRAM);
        QFile::remove(preset);
        QFile::copy(SAMPLE_PRESET, preset);
    }

    QString pdf(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    static int qpdfCheck(const QString& file)
    {
        QProcess qpdf;
        qpdf.start("qpdf", {"--check", file});
        qpdf.waitForFinished(-1);
        return qpdf.exitStatus() == QProcess::NormalExit ? qpdf.exitCode() : -1;
    }
};

TEST_F(BatchProgramTest, ImposesEverySourceIntoItsTarget)
{
    BatchModeController controller;
    prepare(controller, {pdf("first.pdf", onePagePdf(1)), pdf("second.pdf", onePagePdf(2))});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    ASSERT_EQ(statuses(controller), QList<int>({BatchJob::Done, BatchJob::Done}));
    for (const QString& target : targets(controller))
        EXPECT_EQ(qpdfCheck(target), 0) << target.toStdString();
    const QString log = job(controller, 0)->log();
    EXPECT_THAT(log.toStdString(), HasSubstr((frame + "\nImposition Log\n" + frame + "\n").toStdString()));
    EXPECT_THAT(log.section("Imposition Log\n" + frame + "\n", 1).toStdString(),
                HasSubstr("File successfully imposed"));
    EXPECT_FALSE(log.contains("WARNING!"));
}

TEST_F(BatchProgramTest, DamagedSourceEndsWithTheChildsErrorAsWarning)
{
    BatchModeController controller;
    prepare(controller, {pdf("damaged.pdf", "%PDF-1.7\nnot a PDF at all\n")});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    ASSERT_EQ(statuses(controller), QList<int>{BatchJob::Failed});
    const QString log = job(controller, 0)->log();
    const QString warning = log.section(frame + "\nWARNING!\n" + frame + "\n", 1).section("\n\n\n\n" + frame, 0, 0);
    EXPECT_THAT(warning.toStdString(), HasSubstr("ERROR:"));
    EXPECT_FALSE(QFile::exists(targets(controller).at(0)));
}

} // namespace
