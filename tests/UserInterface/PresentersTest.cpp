// The toolbar and about presenters as the views read them from `app`.
#include "tests/UserInterface/AppFixture.h"

#include <QSignalSpy>

namespace {

using interface_test::AppTest;

TEST_F(AppTest, TheToolbarStartsOnTheLayoutTabAndKeepsItsTabWithinTheFour)
{
    EXPECT_EQ(js("app.toolbar.currentTab").toInt(), 1);
    QSignalSpy changed(app().toolbar(), &ToolbarPresenter::currentTabChanged);
    // The announced column is the total so far, not the count for one write. From tab 1, 7 is held
    // to 3 (one signal), -2 to 0 (two), 0 again changes nothing (still two), and 2 makes three.
    const struct
    {
        int written;
        int stored;
        int announced;
    } cases[] = {
        {7, 3, 1},
        {-2, 0, 2},
        {0, 0, 2},
        {2, 2, 3},
    };
    for (const auto& c : cases) {
        js(QString("app.toolbar.currentTab = %1").arg(c.written));
        EXPECT_EQ(js("app.toolbar.currentTab").toInt(), c.stored) << c.written;
        EXPECT_EQ(changed.size(), c.announced) << c.written;
    }
}

TEST_F(AppTest, TheAboutPresenterAnnouncesItselfOnceBackInTheEventLoop)
{
    QCoreApplication::setApplicationVersion("3.2.1");
    AboutPresenter* about = app().about();
    QSignalSpy changed(about, &AboutPresenter::changed);
    EXPECT_EQ(js("app.about.version").toString(), "3.2.1 (beta)");
    EXPECT_TRUE(js("app.about.betaVersion").toBool());
    EXPECT_EQ(js("app.about.year").toInt(), 2025);
    // Repeated reads must give the same object, or bindings would listen to one that is not the
    // one announcing.
    EXPECT_EQ(js("app.about === app.about").toBool(), true);
    // The signal is left to the event loop, so reading the properties does not raise it. The
    // second processEvents shows that it comes once and not at every turn.
    EXPECT_EQ(changed.size(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.size(), 1);
}

} // namespace
