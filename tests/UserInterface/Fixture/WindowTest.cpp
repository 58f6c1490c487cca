/*
 * Runs the program inside a test process and turns the QML warnings it reports into test failures.
 * The window, menu and js helpers reach the program through m_program, so start has to come first,
 * and runEarlierProgram before that. TearDown takes the warnings while the program still stands,
 * then shuts it down. m_eventsSeen marks how far the event list has been read, so a warning is
 * handed out once.
 */
#include "tests/UserInterface/Fixture/WindowTest.h"

#include "tests/PDF/Acrobat/ReportedEvents.h"

#include "UserInterface/Lumbrix/QmlWidget.h"

#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace interface_test {

namespace {

// Compared with the function recorded in an event; it has to follow the method's signature, or its
// warnings no longer match.
constexpr char warningSource[] = "void MainWindow::onEngineWarning(const QList<QQmlError> &)";

} // namespace

void WindowTest::SetUp()
{
    acrobat::test::ReportedEvents::instance();
}

void WindowTest::TearDown()
{
    const QStringList warnings = takeQmlWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << "QML warnings:\n" << warnings.join('\n').toStdString();
    m_program.reset();
}

void WindowTest::start(ProgramStart start)
{
    ASSERT_FALSE(m_program) << "the program runs already";
    m_program = std::make_unique<ProgramRun>(std::move(start));
}

void WindowTest::shrinkWindow()
{
    window().resize(window().minimumSize());
    QQuickItem* scene = window().qmlWidget()->rootObject();
    // The wait keeps events running until the root item has taken the widget's new size; reading
    // the scene earlier could find the old layout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene->size() == QSizeF(window().qmlWidget()->size()); }));
}

void WindowTest::runEarlierProgram(ProgramStart start, const std::function<void(ProgramRun&)>& steps)
{
    ASSERT_FALSE(m_program) << "an earlier run comes before the test's own";
    // The child gets a copy of the stdio buffers, and its exit would print the parent's pending
    // text a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1) << std::strerror(errno);
    if (child == 0) {
        // No test of this process runs here; the child ends as the program
        // does, its static objects going (the settings written out).
        int code = 0;
        try {
            ProgramRun run(std::move(start));
            steps(run);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "The earlier run failed: %s\n", failure.what());
            code = 1;
        }
        // The run left its scope with the try block, so the program is shut down before exit
        // destroys the static objects.
        std::exit(code);
    }
    int status = 0;
    // A child killed by a signal has not exited in the sense of WIFEXITED, so a crash fails here
    // too.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the earlier run failed";
}

QVariant WindowTest::js(const QString& expression)
{
    QQmlExpression script(window().qmlWidget()->rootContext(), nullptr, expression);
    const QVariant value = script.evaluate();
    EXPECT_FALSE(script.hasError()) << script.error().toString().toStdString();
    return value;
}

QStringList WindowTest::takeQmlWarnings()
{
    const std::vector<toolbox::error::event> reported = acrobat::test::ReportedEvents::instance().all();
    QStringList warnings;
    for (std::size_t i = m_eventsSeen; i < reported.size(); ++i) {
        const QString warning = QString::fromStdString(reported[i].message());
        if (reported[i].where().function == warningSource)
            warnings.append(warning);
    }
    m_eventsSeen = reported.size();
    return warnings;
}

} // namespace interface_test
