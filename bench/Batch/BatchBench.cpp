// 100 one-page PDFs imposed with one preset, by the batch controller (one
// child run of the program per file) and by the same 100 runs of the program
// one after another from a shell loop, in turns. Prints each round's times,
// the best of each and their ratio: close to 1 when the batch adds next to
// nothing to the runs of its children.
//
//   batch_bench [preset] [rounds]    (default, or an empty preset: the sample
//                                     booklet preset; 3 rounds)
#include "application/Batch/BatchJob.h"
#include "application/Batch/BatchModeController.h"
#include "basics/ProgramPath.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int fileCount = 100;

// The runs of the batch view's controller; seconds, or a negative figure when
// the batch was refused or a job failed.
double batchSeconds(const QStringList& sources, const QString& preset, const QString& output)
{
    BatchModeController controller;
    controller.setPresetPath(preset);
    controller.setOutputFolder(output);
    controller.setOutputTemplate("{name}");
    controller.setSourceFiles(sources);
    QEventLoop loop;
    QObject::connect(&controller, &BatchModeController::runningChanged, &loop, [&] {
        if (!controller.running())
            loop.quit();
    });

    QElapsedTimer timer;
    timer.start();
    controller.start();
    if (!controller.running())
        return -1;
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;

    for (const QVariant& job : controller.jobs()) {
        if (job.value<BatchJob*>()->status() != BatchJob::Done) {
            std::fprintf(stderr, "%s\n", qPrintable(job.value<BatchJob*>()->log()));
            return -1;
        }
    }
    return seconds;
}

// The same runs from a shell loop, with the same arguments and targets.
double shellLoopSeconds(const QStringList& sources, const QString& preset, const QString& output)
{
    static const char script[] = "program=$1 preset=$2 output=$3; shift 3; status=0\n"
                                 "for source; do\n"
                                 "  name=${source##*/}; name=${name%.pdf}\n"
                                 "  \"$program\" --impose \"--preset=\\\"$preset\\\"\" \"$source\""
                                 " \"$output/$name.pdf\" >/dev/null 2>&1 || status=1\n"
                                 "done\n"
                                 "exit $status\n";
    QDir().mkpath(output);
    QProcess shell;
    QElapsedTimer timer;
    timer.start();
    shell.start("sh", QStringList{"-c", script, "sh", programPath(), preset, output} + sources);
    shell.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0 ? seconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    folvane::test::IsolatedEnvironment environment;
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Quillmoor");
    QCoreApplication::setApplicationName("Folvane");
    setProgramPath(FOLVANE_PROGRAM);
    const QString preset = argc > 1 && *argv[1] ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SAMPLE_PRESET);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    const QDir root(QString::fromStdString(environment.root()));
    root.mkpath("sources");
    QStringList sources;
    for (int i = 1; i <= fileCount; ++i) {
        QFile file(root.filePath(QString("sources/page-%1.pdf").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(folvane::test::onePagePdf(i)) < 0)
            return 1;
        sources << file.fileName();
    }

    std::printf("%d one-page PDFs, preset %s\n", fileCount, qPrintable(preset));
    double bestBatch = 1e9;
    double bestLoop = 1e9;
    for (int round = 1; round <= rounds; ++round) {
        const double batch = batchSeconds(sources, preset, root.filePath(QString("batch-%1").arg(round)));
        const double loop = shellLoopSeconds(sources, preset, root.filePath(QString("loop-%1").arg(round)));
        if (batch < 0 || loop < 0) {
            std::fprintf(stderr, "round %d: a run failed (batch %.3f s, shell loop %.3f s)\n", round, batch, loop);
            return 1;
        }
        std::printf("round %d: batch %.3f s, shell loop %.3f s\n", round, batch, loop);
        bestBatch = std::min(bestBatch, batch);
        bestLoop = std::min(bestLoop, loop);
    }
    std::printf("best: batch %.3f s, shell loop %.3f s, ratio batch/loop %.2f\n", bestBatch, bestLoop,
                bestBatch / bestLoop);
    return 0;
}
