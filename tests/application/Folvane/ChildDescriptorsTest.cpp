// What the running program's job children start with: their streams and the
// files their job hands them, nothing of the program's own.
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using program_test::CommandLineTest;
using program_test::defaultLog;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::waitUntil;
using ::testing::Contains;
using ::testing::Not;

const QString sample = FOLVANE_ROOT "/examples/sample.pdf";

// What the process holds open, by descriptor: the file each one leads to.
QMap<int, QString> openFiles(qint64 process)
{
    QMap<int, QString> files;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(process));
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        files.insert(descriptor.toInt(), QFileInfo(descriptors.filePath(descriptor)).symLinkTarget());
    return files;
}

// The descriptors of the process above standard error that a program it
// starts would inherit, as /proc tells their flags.
QList<int> inheritedByItsPrograms(qint64 process)
{
    constexpr int closedAtExec = 02000000;
    QList<int> inherited;
    const QDir descriptors(QStringLiteral("/proc/%1/fdinfo").arg(process));
    for (const QString& descriptor : descriptors.entryList(QDir::Files)) {
        QFile info(descriptors.filePath(descriptor));
        if (descriptor.toInt() <= 2 || !info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (line.startsWith("flags:") && !(line.mid(6).trimmed().toInt(nullptr, 8) & closedAtExec))
                inherited.append(descriptor.toInt());
        }
    }
    return inherited;
}

// The child once it runs the program: before, it is the program's own copy.
bool runsTheImposition(qint64 child)
{
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(child));
    return commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains("--impose");
}

using ChildDescriptorsTest = CommandLineTest;

// The program's log and a file its own parent left open: the child would
// hold them for as long as it runs, and hand them on. Every descriptor of the
// program is closed at an exec, so that no other program it starts (a file
// manager, the elevated installer) holds them either.
TEST_F(ChildDescriptorsTest, AHotFolderJobsChildHoldsNoneOfTheProgramsFiles)
{
    QTemporaryDir folder;
    const QString input = folder.filePath("in");
    const QString output = folder.filePath("out");
    ASSERT_TRUE(QDir().mkpath(input) && QDir().mkpath(output));
    const QString leftOpen = folder.filePath("left open by the parent");
    // Opened as a careless parent opens it: not closed at the exec.
    MonitoringProgram program(
        {hotFolderEntry(input, output, program_test::writeSlowPreset(folder.filePath("slow.fvPreset"), 3000))}, {},
        MonitoringProgram::defaultEnvironment(), {"/bin/sh", "-c", "exec 7>>\"$0\" && exec \"$@\"", leftOpen});
    ASSERT_EQ(program.problem(), "");
    const QMap<int, QString> programFiles = openFiles(program.pid());
    ASSERT_EQ(programFiles.value(7), leftOpen);
    ASSERT_THAT(programFiles.values(), Contains(QFileInfo(defaultLog()).canonicalFilePath()));
    EXPECT_EQ(inheritedByItsPrograms(program.pid()), QList<int>());

    ASSERT_TRUE(QFile::copy(sample, input + "/sample.pdf"));
    const qint64 child = program.jobChild();
    ASSERT_GT(child, 0);
    ASSERT_TRUE(waitUntil([child] { return runsTheImposition(child); }, 30s));

    const QList<QString> childFiles = openFiles(child).values();
    EXPECT_THAT(childFiles, Not(Contains(leftOpen)));
    EXPECT_THAT(childFiles, Not(Contains(QFileInfo(defaultLog()).canonicalFilePath())));
    EXPECT_THAT(childFiles, Contains(QFileInfo(input + "/sample.pdf").canonicalFilePath()));
    EXPECT_TRUE(program.quitWithin(10s));
}

} // namespace
