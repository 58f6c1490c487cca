/*
 * Pins down how a check's status, details, signals and count of pending updates move together.
 * Setting Checking or resetting makes the check due, runUpdate works the count off, and a
 * published message can reset the check from outside. The fixture watches one check with signal
 * spies; the plain tests build their own where the script or the lifetime matters.
 */
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "basics/MessageDispatcher.h"

#include "tests/PDF/Preview/ScriptedCheck.h"
#include "tests/support/QStringPrinting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace pdf::preflight;
using pdf::test::finishWith;
using pdf::test::ScriptedCheck;

// Member order matters: the check takes the log and the spies attach to the check, so each is
// declared after what it uses. Destruction runs in reverse, spies first.
class IndicatorTest : public ::testing::Test
{
protected:
    std::shared_ptr<std::vector<QString>> log = std::make_shared<std::vector<QString>>();
    ScriptedCheck check{QStringLiteral("A"), finishWith(OK), log};
    QSignalSpy statusSpy{&check, &Indicator::statusChanged};
    QSignalSpy detailsSpy{&check, &Indicator::detailsChanged};
};

TEST_F(IndicatorTest, OkWithoutDetailsShowsTheOkText)
{
    check.setStatus(Warning, QString());
    EXPECT_EQ(check.status(), Warning);
    EXPECT_EQ(check.details(), QString());
    check.setStatus(OK, QString());
    EXPECT_EQ(check.details(), QStringLiteral("fine"));
    check.setStatus(OK, QStringLiteral("own words"));
    EXPECT_EQ(check.details(), QStringLiteral("own words"));
}

TEST_F(IndicatorTest, EveryChangeEmitsBothSignalsAndARepeatNone)
{
    check.setStatus(Error, QStringLiteral("x"));
    check.setStatus(Error, QStringLiteral("x"));
    EXPECT_EQ(statusSpy.count(), 1);
    EXPECT_EQ(detailsSpy.count(), 1);
    // Only the text differs here, yet statusChanged is emitted too: the two signals go out
    // together.
    check.setStatus(Error, QStringLiteral("y"));
    EXPECT_EQ(statusSpy.count(), 2);
    EXPECT_EQ(detailsSpy.count(), 2);
}

TEST_F(IndicatorTest, CheckingMakesTheCheckDueEvenWithoutChange)
{
    check.setStatus(Checking, QString());
    check.setStatus(Checking, QString());
    // Both requests count although the second changes nothing, hence two pending updates but one
    // signal.
    EXPECT_EQ(check.pendingUpdates(), 2);
    EXPECT_EQ(statusSpy.count(), 1);

    // An update leaves one pending update counted, which it then finishes.
    EXPECT_TRUE(check.runUpdate());
    EXPECT_EQ(check.pendingUpdates(), 0);
    EXPECT_EQ(check.details(), QStringLiteral("fine"));
}

TEST(Indicator, ResetDuringTheUpdateKeepsTheCheckDue)
{
    const auto log = std::make_shared<std::vector<QString>>();
    ScriptedCheck check(
        QStringLiteral("A"),
        [](ScriptedCheck& self) {
            // Arrives while the update is running: the count goes from 1 to 2 and finishing takes
            // off one, so the check stays due and the reset is not lost.
            self.reset();
            return true;
        },
        log);
    EXPECT_TRUE(check.runUpdate());
    EXPECT_EQ(check.pendingUpdates(), 1);

    ScriptedCheck waiting(QStringLiteral("B"), pdf::test::neverFinishes, log);
    EXPECT_FALSE(waiting.runUpdate());
    EXPECT_EQ(waiting.pendingUpdates(), 1);
}

TEST(Indicator, SubjectResetsTheCheckUntilItIsDestroyed)
{
    const auto log = std::make_shared<std::vector<QString>>();
    auto check = std::make_unique<ScriptedCheck>(QStringLiteral("A"), finishWith(OK), log);
    check->setStatus(Error, QStringLiteral("x"));
    MessageDispatcher::instance().publish(QStringLiteral("test::Other"), nullptr, QVariant());
    EXPECT_EQ(check->status(), Error);
    MessageDispatcher::instance().publish(QStringLiteral("test::Changed"), nullptr, QVariant());
    EXPECT_EQ(check->status(), Checking);
    EXPECT_EQ(check->details(), QString());
    EXPECT_EQ(check->pendingUpdates(), 1);

    // This is the smart pointer's reset, which destroys the check. The message published next must
    // no longer reach it.
    check.reset();
    MessageDispatcher::instance().publish(QStringLiteral("test::Changed"), nullptr, QVariant());
}

} // namespace
