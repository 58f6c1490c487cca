#include "tests/application/HotFolders/HotFolderFixture.h"

#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/HotFolderMonitor.h"
#include "application/HotFolders/WholePdf.h"
#include "application/Jobs/InterfaceObject.h"
#include "basics/OpenToRead.h"
#include "basics/ProgramPath.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/application/Jobs/StandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

#include <sys/stat.h>

namespace folvane::test {

bool monitoring(HotFolder& folder, const MonitorTiming& timing)
{
    // Made before monitoring starts, so that a listing announced during startMonitoring is
    // recorded; wait alone would count only signals that come after it is called.
    QSignalSpy listed(&folder, &HotFolder::scanned);
    folder.startMonitoring(timing);
    return !listed.isEmpty() || listed.wait(30000);
}

bool scanned(HotFolder& folder)
{
    QSignalSpy listed(&folder, &HotFolder::scanned);
    folder.scan();
    // Only an announcement that comes during this wait counts, so a listing is expected from the
    // event loop and not from within scan.
    return listed.wait(30000);
}

FileState stateAt(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? FileState::of(status) : FileState();
}

bool endsAsPdf(const QString& path)
{
    const aux::OpenedFile file = aux::openToRead(path);
    // The leading colons reach the global function, which takes a descriptor; the one of this
    // namespace would hide it. The descriptor stays open until file goes at the return.
    return file && ::endsAsPdf(file.descriptor.get());
}

bool isWholePdf(const QString& path)
{
    const aux::OpenedFile file = aux::openToRead(path);
    return file && ::isWholePdf(file.descriptor.get(), path);
}

HotFolderJobPtr listedJob(HotFolder& folder, const QString& name)
{
    for (const ListedEntry& file : HotFolderMonitor::matchingFiles(folder.settings()).files) {
        if (file.name == name)
            return folder.monitor().makeJob(file);
    }
    ADD_FAILURE() << "no file " << name.toStdString() << " listed";
    // The failure above does not stop the test, so the caller still gets a job for the name, with
    // the entry's other fields left at their defaults.
    return folder.monitor().makeJob(ListedEntry{name, QFile::encodeName(name), {}, {}});
}

void runJob(HotFolderJob& job)
{
    if (!job.handRun()->awaitEnd(std::chrono::minutes(2)))
        ADD_FAILURE() << "the job's steps did not end";
}

void HotFolderFixture::SetUp()
{
    QCoreApplication::setOrganizationName("Quillmoor");
    QCoreApplication::setApplicationName("Folvane");
    useStandIn();
    writeScript(preset, {});
    QDir().mkpath(input);
}

void HotFolderFixture::useProgram() const
{
    setProgramPath(FOLVANE_PROGRAM);
    QFile::remove(preset);
    QFile::copy(SAMPLE_PRESET, preset);
}

QString HotFolderFixture::write(const QString& relativePath, const QByteArray& content) const
{
    const QString file = path(relativePath);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        ADD_FAILURE() << "cannot write " << file.toStdString();
    return file;
}

QString HotFolderFixture::source(const QString& relativePath, const QStringList& script) const
{
    // The lines a and b follow the PDF as "a\nb\n"; an empty script adds a newline alone.
    return write(relativePath, onePagePdf(1) + script.join('\n').toUtf8() + '\n');
}

QString HotFolderFixture::pdf(const QString& relativePath, int number) const
{
    return write(relativePath, onePagePdf(number));
}

std::shared_ptr<HotFolder> HotFolderFixture::inbox() const
{
    auto folder = makeInterfaceObject<HotFolder>();
    folder->setName("Inbox");
    folder->setSourceFolder(input);
    folder->setTargetFolder(output);
    folder->setPreset(preset);
    return folder;
}

bool HotFolderFixture::eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30000);
}

} // namespace folvane::test
