// Each test makes the program's application object itself, so none exists
// before the tests run.
#include "tests/support/IsolatedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // A test that crashes starts this executable again as its crash-report
    // viewer: it must say so and end, not run every test a second time while
    // the crashed one's runner waits for it.
    constexpr char crashDumpOption[] = "--crashdump=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], crashDumpOption, sizeof crashDumpOption - 1) == 0) {
            std::fprintf(stderr, "A test crashed; its dump: %s\n", argv[i] + sizeof crashDumpOption - 1);
            return 1;
        }
    }
    // Static, so it goes after the singletons made during the tests: the
    // settings store writes its file when it goes, which would otherwise leave
    // the emptied folder behind.
    static folvane::test::IsolatedEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
