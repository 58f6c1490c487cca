#include "tests/support/IsolatedEnvironment.h"

#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"
#include "toolbox/qt/model/animation/Interpolation.h"
#include "toolbox/qt/ui/DataProvidersManager.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Where several tests share the process, each starts as the first did: empty
// folders and the toolbox's process-wide state as at start-up. A layer's own
// singletons are reset by its tests' fixtures.
class FreshStartForEachTest : public testing::EmptyTestEventListener
{
public:
    explicit FreshStartForEachTest(folvane::test::IsolatedEnvironment& environment)
        : m_environment(environment)
    {
    }

    void OnTestStart(const testing::TestInfo&) override
    {
        if (m_testsStarted++ == 0)
            return;
        m_environment.clear();
        toolbox::logger::log::instance().reset();
        toolbox::error::dispatcher::instance().reset();
        toolbox::qt::ui::DataProvidersManager::instance().reset();
        toolbox::qt::model::animation::Interpolation::instance().reset();
    }

private:
    folvane::test::IsolatedEnvironment& m_environment;
    int m_testsStarted = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Static, so it goes after the singletons made during the tests: the
    // settings store writes its file when it goes, which would otherwise leave
    // the emptied folder behind.
    static folvane::test::IsolatedEnvironment environment;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStartForEachTest(environment));
    return RUN_ALL_TESTS();
}
