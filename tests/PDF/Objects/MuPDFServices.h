#pragma once

#include "PDF/Objects/ServiceHooks.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace pdf::test {

// The service registry started on the MuPDF engine for one test and finalised after it.
class MuPDFServices : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The run mode `SetUp` starts the registry in.
    ServiceHooks::eRunMode runMode = ServiceHooks::eRunMode::CommandLine;
};

// A built-in file, such as ":/Star Targets/Star.pdf".
QByteArray builtInFile(const QString& resourcePath);
// Writes the bytes to the path, making its folder; returns the path.
QString writeFile(const QString& path, const QByteArray& bytes);

} // namespace pdf::test
