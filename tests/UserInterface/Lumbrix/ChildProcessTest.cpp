/*
 * Tests two separate programs from outside, by their exit code and printed text. runChild starts a
 * program and gathers the result in a ChildRun; runProbe builds on it and hands the dialog probe
 * its answers and its log path through two environment variables. The ChildProcess tests compare
 * the probe's output and log with the answers given, and the QmlTestRunner test expects the QML
 * runner to fail on two broken suites.
 */
#include "tests/support/DialogLog.h"
#include "tests/support/QStringPrinting.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct ChildRun
{
    int exitCode = -1;
    QString output;
};

ChildRun runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    // Joins standard error to standard output, so that the one readAll below returns both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments);
    // Waits up to 30 seconds; a timeout is recorded without leaving the function, so the output so
    // far still reaches the caller.
    EXPECT_TRUE(child.waitForFinished(30000)) << program.toStdString();
    // An exit code has a meaning only after a normal exit; a crash gives -1, which cannot pass for
    // success.
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1, QString::fromUtf8(child.readAll())};
}

ChildRun runProbe(const QString& answers, const QString& logPath)
{
    // The environment set on a process replaces the inherited one, so the two variables are added
    // to a full copy of it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FOLVANE_UI_ANSWERS", answers);
    environment.insert("FOLVANE_UI_LOG", logPath);
    return runChild(LUMBRIX_DIALOG_PROBE, {}, environment);
}

} // namespace

TEST(ChildProcess, TakesItsAnswersFromTheEnvironmentAndLogsEveryCallInOneFormat)
{
    QTemporaryDir folder;
    const QString logPath = folder.filePath("calls.jsonl");
    const ChildRun run = runProbe(R"(["/presets/mine.fvPreset", "yes", "Rename", "ok"])", logPath);

    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(run.output, "/presets/mine.fvPreset\nyes\nrenamed\n\n");

    const QList<QJsonObject> lines = folvane::test::dialogLogLines(logPath);
    ASSERT_EQ(lines.size(), 6);
    QStringList kinds, answers;
    for (const QJsonObject& line : lines) {
        kinds << line["kind"].toString();
        answers << line["answer"].toString();
        // QJsonObject lists its keys sorted, so this compares which fields a line has, not the
        // order they were written in.
        EXPECT_EQ(line.keys(), lines[0].keys()) << "the shell's alert and the library write one format";
    }
    EXPECT_EQ(kinds, QStringList({"openFile", "yesNo", "popupMenu", "alert", "alert", "saveFile"}));
    // Four queued answers meet six calls: the second alert and saveFile find none left and are
    // logged with an empty answer.
    EXPECT_EQ(answers, QStringList({"/presets/mine.fvPreset", "yes", "Rename", "ok", "", ""}));
    EXPECT_EQ(lines[3]["title"].toString(), "Fatal Error");
    EXPECT_EQ(lines[3]["details"].toString(), "See the log");
    EXPECT_EQ(lines[4]["title"].toString(), "Folvane");
}

TEST(ChildProcess, AnswersThatAreNotAJsonArrayOfStringsAreRefusedAloud)
{
    QTemporaryDir folder;
    // The number 1 spoils the whole array: the valid path in front of it is not used as an answer
    // either.
    const ChildRun run = runProbe(R"(["/a.fvPreset", 1])", folder.filePath("calls.jsonl"));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_THAT(run.output.toStdString(), testing::HasSubstr("FOLVANE_UI_ANSWERS is not a JSON array of strings"));
    EXPECT_THAT(run.output.toStdString(), testing::EndsWith("\nno\n\n")) << "every call answers as with an empty queue";
}

TEST(QmlTestRunner, FailsASuiteWithABrokenBindingOrAMisspeltControlAndSaysWhy)
{
    const std::pair<const char*, const char*> suites[] = {
        {"BrokenBinding.qml", "ReferenceError: noSuchItem is not defined"},
        {"MisspeltControl.qml", "Buton is not a type"},
    };
    for (const auto& [suite, warning] : suites) {
        const ChildRun run = runChild(LUMBRIX_QML_RUNNER, {"-input", QString(LUMBRIX_FAILING_SUITES "/") + suite},
                                      QProcessEnvironment::systemEnvironment());
        // A non-zero code alone would not tell why the suite failed, so the expected warning is
        // looked for as well.
        EXPECT_NE(run.exitCode, 0) << suite;
        EXPECT_THAT(run.output.toStdString(), testing::HasSubstr(warning));
    }
}
