/*
 * Checks how the path of an output file is composed from its source, a prefix and a suffix.
 * composeOutputPath is given the three directly, while makeOutputPath takes prefix and suffix from
 * the Settings, which the SettingsStore tests set or leave at their defaults.
 */
#include "basics/OutputPath.h"
#include "tests/support/PrintedParamName.h"
#include "tests/support/QStringPrinting.h"

#include "basics/Settings.h"
#include "tests/basics/SettingsStore.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// source, prefix, suffix, expected output
using OutputCase = std::tuple<QString, QString, QString, QString>;

class ComposeOutputPath : public testing::TestWithParam<OutputCase>
{ };

} // namespace

TEST_P(ComposeOutputPath, PlacesTheNamedOutputBesideTheSource)
{
    const auto& [source, prefix, suffix, expected] = GetParam();
    EXPECT_EQ(aux::composeOutputPath(source, prefix, suffix), expected);
}

// The suffix goes before the last extension only, or at the end where there is none. An absolute
// source keeps its folder, tidied from "/tmp/../tmp" to "/tmp"; a relative one such as
// "jobs/report.pdf" gives the bare file name.
INSTANTIATE_TEST_SUITE_P(Examples, ComposeOutputPath,
                         testing::Values(OutputCase{"/Users/me/My Book.final.pdf", "", "_Imposed",
                                                    "/Users/me/My Book.final_Imposed.pdf"},
                                         OutputCase{"/tmp/report", "", "_Imposed", "/tmp/report_Imposed"},
                                         OutputCase{"report.pdf", "", "_Imposed", "report_Imposed.pdf"},
                                         OutputCase{"jobs/report.pdf", "", "_Imposed", "report_Imposed.pdf"},
                                         OutputCase{"/tmp/../tmp/x.pdf", "pre_", "", "/tmp/pre_x.pdf"}),
                         folvane::test::PrintedParamName());

TEST_F(SettingsStore, MakeOutputPathUsesTheDefaultSuffix)
{
    EXPECT_EQ(aux::makeOutputPath("/Users/me/My Book.final.pdf"), "/Users/me/My Book.final_Imposed.pdf");
}

TEST_F(SettingsStore, MakeOutputPathMakesTheNamingSettingsSafe)
{
    Settings::instance().setOutputFilePrefix("a/b");
    Settings::instance().setOutputFileSuffix("_../x");
    // The prefix "a/b" becomes "a_b". In the suffix "_../x" the dots and the slash give one
    // underscore each after the one already there, hence "___x".
    EXPECT_EQ(aux::makeOutputPath("/jobs/card.pdf"), "/jobs/a_bcard___x.pdf");
}
