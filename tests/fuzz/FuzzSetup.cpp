/*
 * Prepares the process for the fuzz targets and gives them a count of open descriptors to compare
 * before and after an input, and an abort that the fuzzer reports as a crash.
 */
#include "tests/fuzz/FuzzSetup.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace folvane::fuzz {

void startQt(int* argc, char*** argv)
{
    // Made before the application, gone after it.
    static folvane::test::IsolatedEnvironment environment;
    static QCoreApplication application(*argc, *argv);
}

int openDescriptors()
{
    // Links to sockets and pipes have no file as target, and QDir lists such links only with the
    // System flag.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

void broken(const char* promise)
{
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

} // namespace folvane::fuzz
