#include "tests/application/Batch/BatchFixture.h"

#include "tests/application/Jobs/StandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace folvane::test {
namespace {

constexpr int waitMilliseconds = 30000;

}

void BatchFixture::SetUp()
{
    // Qt builds the location of settings and application data from these two names.
    QCoreApplication::setOrganizationName("Quillmoor");
    QCoreApplication::setApplicationName("Folvane");
    useStandIn();
    writeScript(preset, {});
}

QString BatchFixture::source(const QString& relativePath, const QStringList& script) const
{
    const QString file = path(relativePath);
    // Lets a test name a source in a subfolder that does not exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    writeScript(file, script);
    return file;
}

void BatchFixture::prepare(BatchModeController& controller, const QStringList& sources) const
{
    // A preset or output folder the test has already set is kept; the sources are replaced on
    // every call.
    if (controller.presetPath().isEmpty())
        controller.setPresetPath(preset);
    if (controller.outputFolder().isEmpty())
        controller.setOutputFolder(output);
    controller.setSourceFiles(sources);
}

BatchJob* BatchFixture::job(const BatchModeController& controller, int index)
{
    return controller.jobs().at(index).value<BatchJob*>();
}

QList<int> BatchFixture::statuses(const BatchModeController& controller)
{
    QList<int> list;
    for (const QVariant& job : controller.jobs())
        list.append(job.value<BatchJob*>()->status());
    return list;
}

QStringList BatchFixture::targets(const BatchModeController& controller)
{
    QStringList list;
    for (const QVariant& job : controller.jobs())
        list.append(job.value<BatchJob*>()->target());
    return list;
}

bool BatchFixture::finishes(const BatchModeController& controller)
{
    // The wait keeps the event loop running so that the jobs can go on, and gives false when the
    // time runs out.
    return QTest::qWaitFor([&controller] { return !controller.running(); }, waitMilliseconds);
}

bool BatchFixture::processes(const BatchJob& job)
{
    // Waits for exactly this status; a job that has already moved on to another one does not
    // count.
    return QTest::qWaitFor([&job] { return job.status() == BatchJob::Processing; }, waitMilliseconds);
}

} // namespace folvane::test
