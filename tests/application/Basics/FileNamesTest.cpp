/*
 * Pins down how file names are made harmless and how an extension is recognised, with tables of
 * inputs and expected results.
 */
#include "application/Basics/FileNames.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class SafeFileName : public testing::TestWithParam<std::pair<QString, QString>>
{
};

class HasSuffix : public testing::TestWithParam<std::pair<QString, bool>>
{
};

} // namespace

TEST_P(SafeFileName, ReplacesEveryUnsafeSequence)
{
    EXPECT_EQ(aux::safeFileName(GetParam().first, "_"), GetParam().second);
}

// Two dots in a row count as one sequence, taken from the left, and a single dot stays: "..."
// becomes "_.". In "../../etc/passwd" two pairs of dots and two slashes give the four leading
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileName,
    testing::Values(std::pair<QString, QString>{"a..b/c", "a_b_c"},
                    std::pair<QString, QString>{"...", "_."},
                    std::pair<QString, QString>{"x:y*z", "x_y_z"},
                    std::pair<QString, QString>{"../../etc/passwd", "____etc_passwd"},
                    std::pair<QString, QString>{"\\\"'`~|,?<>:;*^$#@", "_________________"},
                    std::pair<QString, QString>{"My job. 100% & (A=B+C) [1] Größe", "My job. 100% & (A=B+C) [1] Größe"}));

TEST(SafeFileNameReplacement, IsInsertedAsGiven)
{
    EXPECT_EQ(aux::safeFileName("a/b", "-slash-"), "a-slash-b");
}

TEST_P(HasSuffix, ComparesTheLastExtensionIgnoringCase)
{
    EXPECT_EQ(aux::hasSuffix(GetParam().first, "pdf"), GetParam().second);
}

// Only what follows the last dot of the file name counts, so the dot in the folder b.c does not
// matter, and a bare "pdf" has no extension.
INSTANTIATE_TEST_SUITE_P(Paths, HasSuffix,
                         testing::Values(std::pair<QString, bool>{"Doc.PDF", true},
                                         std::pair<QString, bool>{"/a/b.c/Doc.pdf", true},
                                         std::pair<QString, bool>{"Doc.pdf.bak", false},
                                         std::pair<QString, bool>{"pdf", false}));
