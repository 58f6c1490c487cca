#include "basics/NumberedName.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(NumberedName, KeepsTheExtension)
{
    EXPECT_EQ(aux::numberedName("job.pdf", 0), "job.pdf");
    EXPECT_EQ(aux::numberedName("job.pdf", 1), "job 1.pdf");
    EXPECT_EQ(aux::numberedName("report.final.pdf", 12), "report.final 12.pdf");
    EXPECT_EQ(aux::numberedName("job", 2), "job 2");
    EXPECT_EQ(aux::numberedName(".hidden", 2), ".hidden 2");
    EXPECT_EQ(aux::numberedName("\xe9\xff.pdf", 3), "\xe9\xff 3.pdf");
}

// A name as long as a folder takes has no numbered form of that length: its
// part before the extension is cut, never within a character.
TEST(NumberedName, ANameTooLongForItsNumberIsCutAtAWholeCharacter)
{
    const QByteArray longest = QByteArray(NAME_MAX - 4, 'l') + ".pdf";
    EXPECT_EQ(aux::numberedName(longest, 7), QByteArray(NAME_MAX - 6, 'l') + " 7.pdf");
    // The cut would fall between the two bytes of the last letter.
    const QByteArray wide = QByteArray(NAME_MAX - 7, 'l') + "\xc3\xa9.pdf";
    EXPECT_EQ(aux::numberedName(wide, 1), QByteArray(NAME_MAX - 7, 'l') + " 1.pdf");
}

} // namespace
