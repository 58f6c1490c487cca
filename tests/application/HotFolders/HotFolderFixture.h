#pragma once

#include "application/HotFolders/HotFolder.h"
#include "basics/FileState.h"
#include "tests/application/Jobs/FolderContents.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace folvane::test {

// The folder's monitoring started, and its first listing taken; false when
// none was within half a minute.
bool monitoring(HotFolder& folder, const MonitorTiming& timing);
// The folder listed as it is now, and what it held taken.
bool scanned(HotFolder& folder);
// The file at the path as a listing sees it, links followed; nothing there
// when there is none.
FileState stateAt(const QString& path);
// endsAsPdf and isWholePdf of the file at the path, opened as a job opens
// it: a FIFO, device or socket is not read at all.
bool endsAsPdf(const QString& path);
bool isWholePdf(const QString& path);
// The job for the folder's file of that name as a listing of the folder finds
// it now, made as a scan makes it; the test fails when there is no such file.
HotFolderJobPtr listedJob(HotFolder& folder, const QString& name);
// The job's steps run to their end, as the monitor worker runs them; the test
// fails when they have not ended within two minutes.
void runJob(HotFolderJob& job);

// Hot folders in a temporary folder. Children are the stand-in imposition
// program, whose script is the source, unless a test asks for the real one.
class HotFolderFixture : public testing::Test
{
protected:
    void SetUp() override;

    // Children from here on are the built program, with the sample preset.
    void useProgram() const;

    // A path under the temporary folder.
    QString path(const QString& relativePath) const { return m_folder.filePath(relativePath); }
    // Writes the file with its missing folders; returns its path.
    QString write(const QString& relativePath, const QByteArray& content) const;
    // A stand-in source: a whole one-page PDF, as the monitor takes only such
    // files, followed by the script.
    QString source(const QString& relativePath, const QStringList& script = {}) const;
    // A one-page PDF.
    QString pdf(const QString& relativePath, int number = 1) const;

    // An enabled folder named Inbox from "in" to "out" with the preset, made
    // as the list file makes them; the source folder exists.
    std::shared_ptr<HotFolder> inbox() const;

    // Lets events through until the condition holds, for half a minute at most.
    static bool eventually(const std::function<bool()>& condition);

    QTemporaryDir m_folder;
    const QString preset = path("Booklet.fvPreset");
    const QString input = path("in");
    const QString output = path("out");
};

} // namespace folvane::test
