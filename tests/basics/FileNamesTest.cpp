/*
 * Runs tables of names through two helpers: safeFileName, which puts a replacement where a name
 * holds characters or dot pairs unfit for a file name, and hasSuffix, which judges a path by its
 * extension. Each row carries its expected result, so a new rule needs only a new row.
 */
#include "basics/FileNames.h"
#include "tests/support/PrintedParamName.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct SafeNameCase
{
    // Becomes the last part of the test's name, so it holds letters only and differs from row to
    // row.
    const char* name;
    QString text;
    QString safe;
};

class SafeFileName : public testing::TestWithParam<SafeNameCase>
{ };

class HasSuffix : public testing::TestWithParam<std::pair<QString, bool>>
{ };

} // namespace

TEST_P(SafeFileName, ReplacesEveryUnsafeSequence)
{
    EXPECT_EQ(aux::safeFileName(GetParam().text, "_"), GetParam().safe);
}

// Two dots count as one sequence: "..." gives "_.", its third dot being kept, and "../" gives
// "__", one for the dots and one for the slash.
INSTANTIATE_TEST_SUITE_P(Names, SafeFileName,
                         testing::Values(SafeNameCase{"DotsAndSlash", "a..b/c", "a_b_c"},
                                         SafeNameCase{"OnlyDots", "...", "_."},
                                         SafeNameCase{"ColonAndStar", "x:y*z", "x_y_z"},
                                         SafeNameCase{"ParentFolders", "../../etc/passwd", "____etc_passwd"},
                                         SafeNameCase{"Punctuation", "\\\"'`~|,?<>:;*^$#@", "_________________"},
                                         SafeNameCase{"SafeTextKept", "My job. 100% & (A=B+C) [1] Größe",
                                                      "My job. 100% & (A=B+C) [1] Größe"}),
                         [](const testing::TestParamInfo<SafeNameCase>& info) { return std::string(info.param.name); });

TEST(SafeFileNameReplacement, IsInsertedAsGiven)
{
    EXPECT_EQ(aux::safeFileName("a/b", "-slash-"), "a-slash-b");
}

TEST_P(HasSuffix, ComparesTheLastExtensionIgnoringCase)
{
    EXPECT_EQ(aux::hasSuffix(GetParam().first, "pdf"), GetParam().second);
}

// "Doc.pdf.bak" fails because only what follows the last dot counts, and "pdf" because it has no
// dot at all.
INSTANTIATE_TEST_SUITE_P(Paths, HasSuffix,
                         testing::Values(std::pair<QString, bool>{"Doc.PDF", true},
                                         std::pair<QString, bool>{"/a/b.c/Doc.pdf", true},
                                         std::pair<QString, bool>{"Doc.pdf.bak", false},
                                         std::pair<QString, bool>{"pdf", false}),
                         folvane::test::PrintedParamName());
