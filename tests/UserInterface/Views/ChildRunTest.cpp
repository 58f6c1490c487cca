/*
 * Points the program path at the built program once the window test is set up, and empties it
 * after the tear-down, so that no later test inherits it.
 */
#include "tests/UserInterface/Views/ChildRunTest.h"

#include "application/Shell/PresetsManager.h"
#include "basics/ProgramPath.h"

namespace interface_test {

void ChildRunTest::SetUp()
{
    WindowTest::SetUp();
    setProgramPath(FOLVANE_PROGRAM);
}

void ChildRunTest::TearDown()
{
    WindowTest::TearDown();
    setProgramPath({});
}

void ChildRunTest::startWithBooklet(ProgramStart options)
{
    start(std::move(options));
    PresetsManager::instance().saveCurrentPreset("Booklet");
}

QString ChildRunTest::bookletPath()
{
    return PresetsManager::instance().list().value(0)->property("path").toString();
}

} // namespace interface_test
