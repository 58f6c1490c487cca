#include "tests/support/IsolatedEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Static, so it goes after the singletons made during the tests: the
    // settings store writes its file when it goes, which would otherwise leave
    // the emptied folder behind.
    static folvane::test::IsolatedEnvironment environment;
    setenv("QT_SCALE_FACTOR", "2", 1);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
