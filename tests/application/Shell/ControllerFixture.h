#pragma once

#include "tests/application/Presets/LogLines.h"

#include "app/model/DocumentModel.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell_test {

// The application controller as start-up leaves it for the command line given
// (after the program path): the program's names, the lower layers plugged in,
// the model's types known. Every error event is recorded.
class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override;

    void parse(const QStringList& options) const;
    // Parses the options, then starts the engine as start-up does.
    void startEngine(const QStringList& options = {}) const;

    app::model::DocumentModel& model() const;
    QString presetsFolder() const;
    // "<type>: <message>", with " | <description>" when it differs.
    std::vector<std::string> events() const;

    presets_test::LogLines log;
};

// A PDF of plain 100 x 150 pages in the test's temporary folder.
QString writeSourcePdf(const char* name, int pages = 1);
// The bytes at the path; empty when there is no file.
QByteArray fileBytes(const QString& path);

} // namespace shell_test
