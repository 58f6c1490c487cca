#pragma once

#include "application/Batch/BatchJob.h"
#include "application/Batch/BatchModeController.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace folvane::test {

// Batches in a temporary folder, run by the stand-in imposition program: each
// source is the stand-in's script for its job.
class BatchFixture : public testing::Test
{
protected:
    void SetUp() override;

    // A path under the temporary folder.
    QString path(const QString& relativePath) const { return m_folder.filePath(relativePath); }
    // A source at the path, with its missing folders, holding the script.
    QString source(const QString& relativePath, const QStringList& script = {}) const;

    // Sets the controller up for the sources, with the preset and the output
    // folder "out" unless the test changed them.
    void prepare(BatchModeController& controller, const QStringList& sources) const;

    static BatchJob* job(const BatchModeController& controller, int index);
    static QList<int> statuses(const BatchModeController& controller);
    static QStringList targets(const BatchModeController& controller);
    // Lets events through until the controller's worker has told its end.
    static bool finishes(const BatchModeController& controller);
    // Lets events through until the job runs its child.
    static bool processes(const BatchJob& job);

    QTemporaryDir m_folder;
    const QString preset = path("Booklet.fvPreset");
    const QString output = path("out");
};

} // namespace folvane::test
