#pragma once

#include "tests/UserInterface/Fixture/AskedDialogs.h"
#include "tests/UserInterface/Fixture/FileDrops.h"
#include "tests/UserInterface/Fixture/MenuDriving.h"
#include "tests/UserInterface/Fixture/PopupDriving.h"
#include "tests/UserInterface/Fixture/ProgramRun.h"
#include "tests/UserInterface/Fixture/SceneItems.h"
#include "tests/UserInterface/Fixture/WindowPictures.h"

#include "UserInterface/MainMenu.h"
#include "UserInterface/MainWindow.h"

#include "tests/support/QStringPrinting.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace interface_test {

// The base of every interface test: the program started in the test's own
// process (start), its window, menu bar and scene driven through the helpers
// of this folder. A QML warning fails the test that printed it, unless the
// test takes it (takeQmlWarnings).
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    // Fails the test on QML warnings it did not take, then shuts the program down.
    void TearDown() override;

    // Starts the program; one run per test process.
    void start(ProgramStart start = {});
    // Runs the program once before the test's own run, in a child process on
    // the same home folder, as the user's previous session: started, the steps
    // done, shut down. The steps fail the run by throwing; a failed run fails
    // the test.
    void runEarlierProgram(ProgramStart start, const std::function<void(ProgramRun&)>& steps);

    // The main window at its smallest size, its scene laid out at it.
    void shrinkWindow();

    ProgramRun& program() const { return *m_program; }
    MainWindow& window() const { return m_program->window(); }
    MainMenu& menu() const { return *window().menu(); }

    // The value of the JavaScript expression in the root context of the
    // window's QML engine, where `app` is; an error fails the test.
    QVariant js(const QString& expression);

    // The QML warnings reported since the last call, each the text the window
    // reports: for a test that provokes them.
    QStringList takeQmlWarnings();

private:
    std::unique_ptr<ProgramRun> m_program;
    std::size_t m_eventsSeen = 0;
};

} // namespace interface_test
