/*
 * Runs UpdateChecker against a local HTTPS service and a bridge whose answers the test sets.
 * CheckerRun follows the dialog's path: it takes the presenter, starts a check and waits until the
 * status leaves "checking". The automatic path goes through start() and is judged by the requests
 * the service records, with real pauses placed around its one-second delay. The last test leaves
 * the service aside and compares the real bridge with Settings.
 */
#include "application/Updates/UpdateChecker.h"
#include "basics/Settings.h"
#include "tests/application/Updates/LocalUpdateService.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// The application's answers as a test sets them.
struct TestBridge : IUpdateCheckerBridge
{
    QString appName() const override { return "Folvane"; }
    QString appVersion() const override { return "3.1"; }
    bool isBeta() const override { return beta; }
    bool checkUpdatesDisabled() const override { return disabled; }
    bool checkForUpdates() const override { return announce; }
    bool includeBetas() const override { return true; }
    QDate lastUpdateChecked() const override { return last; }
    // Written back to the field that lastUpdateChecked() reads, so a test can see what the checker
    // stored.
    void setLastUpdateChecked(const QDate& date) override { last = date; }
    QString extras() const override { return {}; }
    void log(const QString& text) override { logged.append(text); }

    bool beta = false;
    bool disabled = false;
    bool announce = true;
    // Invalid by default, which stands for an update that was never postponed.
    QDate last;
    QStringList logged;
};

// The user sees this same text for each kind of failure; the cause goes to the log.
const QString failureText = "Folvane failed to check for updates.\nTry again later or see logs for more information.";

// The bridge is shared with the checker, so a test can change its answers and read its log at any
// time. Members are destroyed in reverse order: presenter and checker go before the service they
// talk to.
struct CheckerRun
{
    LocalUpdateService service;
    std::shared_ptr<TestBridge> bridge = std::make_shared<TestBridge>();
    std::unique_ptr<UpdateChecker> checker;
    std::shared_ptr<UpdateCheckerPresenter> presenter;

    // The default reply offers 3.2, which is newer than the bridge's 3.1.
    explicit CheckerRun(const QByteArray& replyBody =
                            R"({"version": "3.2", "build-date": "2026-12-01", "url": "https://example.org/3.2"})")
    {
        useUpdateService(service);
        service.answer("/updates", {200, {}, replyBody});
    }

    // Kept apart from the constructor so that a test can set the bridge's answers before the
    // checker exists.
    void make() { checker = std::make_unique<UpdateChecker>(bridge); }

    // The dialog's check, through the presenter.
    QString check()
    {
        if (!checker)
            make();
        // Kept in a member so that the test can read versions, address and error after the check.
        presenter = checker->presenter();
        QSignalSpy status(presenter.get(), &UpdateCheckerPresenter::statusChanged);
        presenter->startChecking();
        EXPECT_EQ(presenter->status(), "checking");
        // Goes on through status changes until the check is over. After ten seconds without a
        // change it gives up and returns "checking", which fails the caller's comparison.
        while (presenter->status() == "checking" && status.wait(10000)) { }
        return presenter->status();
    }
};

} // namespace

TEST(UpdateChecker, TheAutomaticCheckRunsOnceASecondAfterStart)
{
    CheckerRun run;
    run.make();
    QSignalSpy found(run.checker.get(), &UpdateChecker::updateFound);
    run.checker->start();
    // The second start must not lead to a second request.
    run.checker->start();
    QTest::qWait(500);
    EXPECT_TRUE(run.service.requests().isEmpty());
    ASSERT_TRUE(found.wait(5000));
    // Long enough for a request from the second start to show up, as both were made at the same
    // moment.
    QTest::qWait(700);
    EXPECT_EQ(run.service.requests().size(), 1);
    // The presenter is read only now, because reading it earlier would have prevented the
    // automatic check.
    EXPECT_EQ(run.checker->presenter()->status(), "free");
}

TEST(UpdateChecker, ReadingThePresenterOrTheDisabledSettingPreventsTheAutomaticCheck)
{
    {
        CheckerRun run;
        run.make();
        run.checker->start();
        // The call alone matters here; its result is not needed.
        run.checker->presenter();
        // Longer than the one-second delay, so an automatic check would have sent its request by
        // now.
        QTest::qWait(1300);
        EXPECT_TRUE(run.service.requests().isEmpty());
    }
    {
        CheckerRun run;
        run.bridge->disabled = true;
        EXPECT_EQ(run.check(), "free"); // the dialog still checks
        EXPECT_EQ(run.service.requests().size(), 1);
    }
}

TEST(UpdateChecker, DisabledAutomaticCheckSendsNothing)
{
    CheckerRun run;
    run.bridge->disabled = true;
    run.make();
    run.checker->start();
    QTest::qWait(1300);
    EXPECT_TRUE(run.service.requests().isEmpty());
}

TEST(UpdateChecker, RepliesBecomeTheDialogsStatus)
{
    // 3.1.0 equals the running 3.1 and gives "none". A plain http address is accepted for the
    // download page, while a missing one or a file: address makes the whole reply an error. The
    // service's own error text is trimmed before it is logged, and a version such as 3.x fails in
    // the parser, whose message ends up in the log.
    const struct
    {
        QByteArray body;
        bool beta;
        const char* status;
        const char* versionNew;
        const char* logged;
    } cases[] = {
        {R"({"version": "3.1.0", "build-date": "d", "url": "https://example.org"})", false, "none", "", ""},
        {R"({"version": "3.2", "build-date": "d", "url": "https://example.org", "beta": 1})", false, "free",
         "3.2 (beta)", ""},
        {R"({"version": "3.2", "build-date": "d", "url": "http://example.org"})", false, "free", "3.2", ""},
        {R"({"version": "3.2", "build-date": "d"})", false, "error", "",
         "Error checking for updates: version = 3.2, date = d, url = "},
        {R"({"version": "3.2", "build-date": "d", "url": "file:///etc/passwd"})", false, "error", "",
         "Error checking for updates: version = 3.2, date = d, url = file:///etc/passwd"},
        {R"({"error": " service down "})", false, "error", "", "Error checking for updates: service down"},
        {R"({"version": "3.x", "build-date": "d", "url": "https://example.org"})", false, "error", "",
         "Error checking for updates: Update checker failed: VersionChecker::parse_version(): can't parse version into "
         "number"},
    };
    for (const auto& c : cases) {
        // A fresh service and checker for each row, so log and status start empty.
        CheckerRun run(c.body);
        run.bridge->beta = c.beta;
        EXPECT_EQ(run.check(), c.status) << c.body.toStdString();
        EXPECT_EQ(run.presenter->versionNew(), c.versionNew);
        EXPECT_EQ(run.presenter->error(), QString(c.status) == "error" ? failureText : QString());
        // value(0) gives an empty string when nothing was logged, which matches the rows without a
        // log text.
        EXPECT_EQ(run.bridge->logged.value(0), c.logged);
    }
}

TEST(UpdateChecker, AnnouncesAFoundUpdateUnlessRecentlyPostponed)
{
    // A negative daysAgo leaves the date unset. A postponement keeps the checker quiet for less
    // than seven days: after 6 nothing is emitted, after 7 the update is announced again.
    const struct
    {
        bool announce;
        int daysAgo;
        bool emitted;
    } cases[] = {
        {true, -1, true},
        {true, 6, false},
        {true, 7, true},
        {false, -1, false},
    };
    for (const auto& c : cases) {
        CheckerRun run;
        run.bridge->announce = c.announce;
        if (c.daysAgo >= 0)
            run.bridge->last = QDate::currentDate().addDays(-c.daysAgo);
        run.make();
        QSignalSpy found(run.checker.get(), &UpdateChecker::updateFound);
        // Status and address are the same in each row: holding back the announcement does not hide
        // the update from the dialog.
        EXPECT_EQ(run.check(), "free");
        EXPECT_EQ(found.size(), c.emitted ? 1 : 0) << c.daysAgo;
        EXPECT_EQ(run.presenter->urlUpdate(), "https://example.org/3.2");
    }
}

TEST(UpdateChecker, LaterStoresTodayAndClosesQuietly)
{
    CheckerRun run;
    run.bridge->beta = true;
    EXPECT_EQ(run.check(), "free");
    EXPECT_EQ(run.presenter->versionCurrent(), "3.1 (beta)");
    // The spies are made after the check, so they count only what later() causes.
    QSignalSpy status(run.presenter.get(), &UpdateCheckerPresenter::statusChanged);
    QSignalSpy closed(run.presenter.get(), &UpdateCheckerPresenter::closed);
    run.presenter->later();
    EXPECT_EQ(run.bridge->last, QDate::currentDate());
    EXPECT_EQ(run.presenter->status(), "unknown");
    // The status does go back to "unknown", but without a signal; closed() is the one the dialog
    // gets.
    EXPECT_EQ(status.size(), 0);
    EXPECT_EQ(closed.size(), 1);
}

TEST(UpdateCheckerBridge, ReadsAndWritesTheUpdateSettings)
{
    // Switched off first, so that the true value read below can only come from constructing the
    // bridge.
    Settings::instance().setCheckForUpdatesIncludingBetas(false);
    UpdateCheckerBridge bridge;
    EXPECT_TRUE(Settings::instance().checkForUpdatesIncludingBetas());
    EXPECT_FALSE(bridge.checkUpdatesDisabled());
    EXPECT_TRUE(bridge.checkForUpdates());
    // Holds only as long as no date has been stored in the shared settings before this test.
    EXPECT_FALSE(bridge.lastUpdateChecked().isValid());
    QSignalSpy changed(&Settings::instance(), &Settings::LastUpdateCheckedChanged);
    bridge.setLastUpdateChecked(QDate(2026, 12, 1));
    EXPECT_EQ(Settings::instance().lastUpdateChecked(), QDate(2026, 12, 1));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(bridge.appName(), QCoreApplication::applicationName());
}
