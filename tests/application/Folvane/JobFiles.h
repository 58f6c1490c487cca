#pragma once

#include "tests/application/Folvane/ChildProgram.h"

#include "app/model/DocumentModel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace program_test {

QString temp(const QString& name);
QString presetsFolder();

// A PDF of that many A5 pages in the temporary folder; the pages listed in
// annotated carry a note.
QString writeSource(const char* name, int pages, const std::vector<int>& annotated = {});
// The bytes of such a PDF.
QByteArray sourcePdf(int pages);
// What a PDF writer appends to such a PDF of `pages` pages to make it one of
// `total` pages: an incremental update, the new pages, page tree and
// cross-reference section after the old end of the file.
QByteArray pagesAddedByAnUpdate(const QByteArray& pdf, int pages, int total);

// A preset of the job the set-up describes, written by the serializer; every
// sheet side of it gets a trim box around its pages.
QString writePreset(const QString& path, const std::function<void(app::model::DocumentModel&)>& setUp);
// A5 pages as a saddle-stitched booklet on A4 sheets: four pages to a sheet.
void booklet(app::model::DocumentModel& model);
// One A5 page to a sheet of its size.
void oneUp(app::model::DocumentModel& model);
// One page to a sheet, after a script that takes its time: a job's child
// runs for at least that long.
QString writeSlowPreset(const QString& path, int milliseconds);

// Empty when there is no file.
QByteArray fileBytes(const QString& path);
// Makes the folder.
void writeFile(const QString& path, const QByteArray& bytes);

// The run's information entries on the console from its start line on.
QStringList runLines(const ProgramRun& run, const QString& startLine);
QStringList consoleLines(const ProgramRun& run);

// The program's tests with the model's types known and an application object
// of the test's own.
class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override;

    int argc = 1;
    char name[8] = "program";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
};

} // namespace program_test
