#include "basics/RunOutcome.h"

#include <gtest/gtest.h>

namespace {

// What a parent reads is an outcome only when it is one whole: a foreign
// program's bytes, a cut one or one with more after it tell nothing.
TEST(RunOutcome, DecodesOnlyWhatWasEncodedWhole)
{
    RunOutcome told;
    told.state = RunOutcome::State::Cancelled;
    told.errors = QStringList{"Imposition cancelled"};
    told.warnings = QStringList{"page 3 is blank", "the source was damaged and repaired; check the output"};
    told.sourceRepaired = true;
    const QByteArray bytes = encodedOutcome(told);

    const std::optional<RunOutcome> read = decodedOutcome(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state, told.state);
    EXPECT_EQ(read->errors, told.errors);
    EXPECT_EQ(read->warnings, told.warnings);
    EXPECT_TRUE(read->sourceRepaired);

    QByteArray unknownState = bytes;
    unknownState[4] = char(7);
    for (const QByteArray& none : {QByteArray(), QByteArray("File successfully imposed\n"),
                                   bytes.left(bytes.size() - 1), bytes + "x", unknownState})
        EXPECT_FALSE(decodedOutcome(none)) << none.toHex().toStdString();
}

} // namespace
