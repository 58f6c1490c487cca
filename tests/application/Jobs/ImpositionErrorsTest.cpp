#include "application/Jobs/ImpositionErrors.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

struct ErrorsCase
{
    const char* name;
    QString output;
    QString errors;
};

class ImpositionErrorsTest : public testing::TestWithParam<ErrorsCase>
{ };

TEST_P(ImpositionErrorsTest, TakesTheErrorEntriesOfTheOutput)
{
    EXPECT_EQ(impositionErrors(GetParam().output), GetParam().errors);
}

const QString untaken = "10:00:00 error: in lower case\n"
                        "10:00:00 ERROR:without the blank after it\n"
                        "WARNING:     not an ERROR:\n";

INSTANTIATE_TEST_SUITE_P(
    Outputs, ImpositionErrorsTest,
    testing::Values(
        // A time-stamped line ends the entry; the last line feed is trimmed.
        ErrorsCase{"EntryWithContinuation", "10:00:00 ERROR:       Preset missing\nmore detail\n10:00:01 done\n",
                   "- ERROR:       Preset missing\nmore detail"},
        // Lines too short to hold a time stamp, the empty one too, continue the entry.
        ErrorsCase{"ShortLinesContinue", "10:00:00 ERROR: failed\n\nab\n12:34:56\n12:34:5\n",
                   "- ERROR: failed\n\nab\n12:34:56\n12:34:5"},
        // Only the whole text is trimmed: a later entry keeps its leading blank.
        ErrorsCase{"TwoEntries", "10:00:00 ERROR: one\n10:00:01 ERROR: two\n", "- ERROR: one\n - ERROR: two"},
        ErrorsCase{"HarmlessErrorsAndTheirNextLinesSkipped",
                   "10:00:00 ERROR: Error dispatcher was busy\nnext line\n"
                   "10:00:00 ERROR: a non-fatal event\nnext line\n"
                   "10:00:01 ERROR: real\n",
                   "- ERROR: real"},
        ErrorsCase{"NoEntryGivesTheWholeOutputUntrimmed", untaken, untaken},
        // The console writes no time stamp: its error lines begin with the tag.
        ErrorsCase{"ConsoleLine", "Source file: /in/a.pdf\nERROR:       Loading file '/in/a.pdf' failed\n",
                   "- ERROR:       Loading file '/in/a.pdf' failed"},
        // A console entry goes on up to an empty line or the next tagged one.
        ErrorsCase{"ConsoleEntryWithContinuation",
                   "ERROR:       Preflight failure, one\nPreflight failure, two\n\n\nnot part of it\n"
                   "ERROR:       first\nWARNING:     next\nERROR:       last\n10:00:00 INFORMATION: done\n",
                   "- ERROR:       Preflight failure, one\nPreflight failure, two\n - ERROR:       first\n"
                   " - ERROR:       last"},
        ErrorsCase{"HarmlessConsoleErrorSkipped", "ERROR:       a non-fatal event\nnext line\nERROR: real\n",
                   "- ERROR: real"},
        ErrorsCase{"EmptyOutput", "", ""}),
    [](const testing::TestParamInfo<ErrorsCase>& info) { return info.param.name; });

} // namespace
