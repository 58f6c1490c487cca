// The program started in-process: what start-up sets, how the application
// object delivers events, and how failures end the program.
#include "tests/PDF/Acrobat/ReportedEvents.h"
#include "tests/application/Folvane/ProgramArguments.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/support/PrintedParamName.h"

#include "PDF/Imposition/Translation.h"
#include "application/Folvane/InterfaceModule.h"
#include "application/Shell/Application.h"
#include "application/Shell/GlobalInitializer.h"
#include "application/Shell/InterfaceHooks.h"
#include "application/Shell/ProgramEntry.h"
#include "application/Shell/StartupOptions.h"
#include "toolbox/error/exception.h"

#include <QFileOpenEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <gmock/gmock.h>

#include <thread>

namespace {

using program_test::ProgramArguments;
using ::testing::Contains;
using ::testing::ElementsAre;

// The quickest complete start-up: the installer's, which needs no PDF engine.
const QStringList installerStart{"--uninstall-plugins"};

// The tests at the end use this file as a sign of how a run ended: it is missing after a start
// that failed and after the test server's run, and present after a run that failed once the window
// had been made.
QString mainPreset()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/Quillmoor/Folvane/presets_v3/_current";
}

// The first number is the pool's maximum before start-up, the second the one expected after it.
class GlobalPoolStart : public ::testing::TestWithParam<std::pair<int, int>>
{ };

TEST_P(GlobalPoolStart, RaisesTheGlobalPoolToEightThreads)
{
    // The pool belongs to the whole process, so each case sets its own starting value and does not
    // depend on the machine's core count or on an earlier test.
    QThreadPool::globalInstance()->setMaxThreadCount(GetParam().first);
    ProgramArguments arguments(installerStart);
    // Qt's application object keeps references to argc and argv, so the arguments are declared
    // first and destroyed last.
    const auto application = createApplication(arguments.argc(), arguments.argv());
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), GetParam().second);
}

// A maximum of 4 is raised to 8, while 12 is already above eight and has to stay 12: start-up sets
// a lower bound, not a fixed size.
INSTANTIATE_TEST_SUITE_P(Maximum, GlobalPoolStart, ::testing::Values(std::make_pair(4, 8), std::make_pair(12, 12)),
                         folvane::test::PrintedParamName());

// Marks every text it translates, so that the engine's copies show where they came from.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // The two-argument arg() fills both places in one pass, so a percent sign in a source text
        // is not taken for a placeholder. "Booklet" in the context "Layout Panel" becomes "Layout
        // Panel/Booklet".
        return QStringLiteral("%1/%2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
    // The base class calls a translator without a loaded file empty, and installTranslator()
    // returns false for such a one.
    bool isEmpty() const override { return false; }
};

TEST(ProgramStart, TheEngineTextsAreTranslatedInTheirContexts)
{
    ProgramArguments arguments(installerStart);
    const auto application = createApplication(arguments.argc(), arguments.argv());
    EXPECT_EQ(pdf::imposition::translation::get("Booklet"), "Booklet");

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The engine's texts are fetched again here, so the translator has to be installed before this
    // call. The keys fall into two contexts: the grid descriptions belong to the main window, the
    // layout names to the layout panel.
    application->initTranslation();
    for (const char* key : {"{cols}x{rows} grid copies", "{cols}x{rows} spreads grid", "{cols}x{rows} pages grid",
                            "{cols}x{rows}+{ecols}x{erows} pages grid"})
        EXPECT_EQ(pdf::imposition::translation::get(key), std::string("Main Window/") + key);
    for (const char* key : {"N-Up", "Step & Repeat", "Cut Stack", "Booklet", "Shuffle", "Dutch Cut"})
        EXPECT_EQ(pdf::imposition::translation::get(key), std::string("Layout Panel/") + key);
    QCoreApplication::removeTranslator(&translator);
}

TEST(ProgramStart, TheChosenLanguageIsInstalled)
{
    // Start-up reads the language, so it has to be stored before createApplication(). The
    // temporary QSettings writes its value out when it is destroyed at the end of the statement.
    QSettings("Quillmoor", "Folvane").setValue("Language", "Spanish");
    ProgramArguments arguments(installerStart);
    const auto application = createApplication(arguments.argc(), arguments.argv());
    EXPECT_EQ(QCoreApplication::translate("Layout Panel", "Booklet"), "Folleto");
    // The test does not call initTranslation() itself, so this also shows that start-up hands the
    // engine its texts after the language is installed.
    EXPECT_EQ(pdf::imposition::translation::get("Booklet"), "Folleto");
}

TEST(ProgramStart, ALanguageThatCannotBeInstalledIsShownAndStartUpGoesOn)
{
    QSettings("Quillmoor", "Folvane").setValue("Language", "Deutsch");
    // Called before start-up for its effect alone: the collector has to exist by the time the
    // language error is reported.
    acrobat::test::ReportedEvents::instance();
    ProgramArguments arguments(installerStart);
    const auto application = createApplication(arguments.argc(), arguments.argv());
    ASSERT_TRUE(application);
    const std::vector<std::string> texts = acrobat::test::eventTexts();
    ASSERT_EQ(texts.size(), 1u);
    // Only the beginning is compared; the reason that follows the colon is left open. The engine
    // then keeps the untranslated source text.
    EXPECT_THAT(texts[0], ::testing::StartsWith("1: Error activating language 'Deutsch': "));
    EXPECT_EQ(pdf::imposition::translation::get("Booklet"), "Booklet");
}

// Throws, from its event handler, whatever the next posted event names.
class ThrowingReceiver : public QObject
{
public:
    // The values start above QEvent::User, so they can't collide with Qt's own event types, which
    // go on to QObject::event().
    enum Failure { Fatal = QEvent::User + 1, Mild, Standard, Unknown };

    bool event(QEvent* e) override
    {
        switch (static_cast<int>(e->type())) {
        case Fatal:
            throw toolbox::error::exception("fatal one", true);
        case Mild:
            throw toolbox::error::exception("mild one", false);
        case Standard:
            throw std::runtime_error("standard one");
        case Unknown:
            // An int does not derive from std::exception, so only a catch-all handler can take it,
            // and there is no message to pass on.
            throw 7;
        default:
            return QObject::event(e);
        }
    }
};

TEST(ProgramStart, AnExceptionFromAnEventHandlerIsReportedAndTheLoopGoesOn)
{
    ProgramArguments arguments(installerStart);
    const auto application = createApplication(arguments.argc(), arguments.argv());
    acrobat::test::ReportedEvents::instance();
    ThrowingReceiver receiver;
    for (int failure :
         {ThrowingReceiver::Fatal, ThrowingReceiver::Mild, ThrowingReceiver::Standard, ThrowingReceiver::Unknown})
        QCoreApplication::postEvent(&receiver, new QEvent(static_cast<QEvent::Type>(failure)));
    // Started after the four events are posted, this ends the loop with 0. An exec() that returns
    // 0 with all four reports made shows that no exception ended the loop early.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    // The number is the event type: an exception built with true gives 2 and with false 1, while a
    // standard exception and an unknown one both give 3, the latter with a fixed text.
    EXPECT_THAT(acrobat::test::eventTexts(), ElementsAre("2: fatal one", "1: mild one", "3: standard one",
                                                         "3: Unknown fatal error | An uncaught exception"));
    // The place reported is the notify() override that caught the exception, not the handler that
    // threw it.
    for (const toolbox::error::event& reported : acrobat::test::ReportedEvents::instance().all())
        EXPECT_EQ(reported.where().function, "virtual bool Application::notify(QObject *, QEvent *)");
}

TEST(ProgramStart, FileOpenRequestsReachTheInterfaceExceptInPipeMode)
{
    QStringList loaded;
    InterfaceHooks::instance().loadFile = [&loaded](const QString& path) { loaded.append(path); };
    ProgramArguments arguments({});
    Application application(arguments.argc(), arguments.argv(), std::make_shared<GlobalInitializer>());

    // Skipping empty parts turns the first entry into no option at all, so parse() gets the
    // program name alone; the second adds pipe mode.
    for (const QString options : {"", "--pipe=fv_link"}) {
        StartupOptions::instance().parse(QStringList{"Folvane"} + options.split(' ', Qt::SkipEmptyParts));
        QFileOpenEvent request("/tmp/job.pdf");
        // The request counts as handled in both modes, although pipe mode loads nothing; the
        // single entry in the list below comes from the first round.
        EXPECT_TRUE(QCoreApplication::sendEvent(&application, &request));
    }
    EXPECT_EQ(loaded, QStringList{"/tmp/job.pdf"});
}

// What happened, in order: the interface's release at shutdown and the events.
struct Sequence
{
    // Both callbacks hold a pointer to this object, so it has to stay in place and alive for the
    // whole run.
    Sequence()
    {
        InterfaceHooks::instance().releaseObjects = [this] { steps.push_back("released"); };
        toolbox::error::dispatcher::instance().addCourier([this](const toolbox::error::event& e) {
            steps.push_back(std::to_string(e.eventType()) + ": " + e.message() + " from " + e.where().function);
        });
    }

    // An entry is either "released" or type, message and function, as in "3: no window from int
    // main(int, char **)".
    std::vector<std::string> steps;
};

TEST(ProgramStart, AFailingStartIsReportedWithoutAShutdown)
{
    Sequence sequence;
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void, which doesn't fit the hook.
    InterfaceHooks::instance().createMainWindow = []() -> std::shared_ptr<QWidget> {
        throw std::runtime_error("no window");
    };
    ProgramArguments arguments({});
    EXPECT_EQ(runProgram(arguments.argc(), arguments.argv()), -1);
    EXPECT_THAT(sequence.steps, ElementsAre("3: no window from int main(int, char **)"));
    EXPECT_FALSE(QFile::exists(mainPreset()));
}

TEST(ProgramStart, AFailingRunIsReportedAfterTheShutdown)
{
    Sequence sequence;
    InterfaceHooks::instance().createMainWindow = [] { return std::make_shared<QWidget>(); };
    InterfaceHooks::instance().initializeMainWindow = [](QWidget&) {
        throw toolbox::error::exception("window not built", false);
    };
    ProgramArguments arguments({});
    EXPECT_EQ(runProgram(arguments.argc(), arguments.argv()), -1);
    // The release comes before the report, so the shutdown runs while the exception is on its way
    // out to main. The type is 2 although the exception was built with false, which gives 1 when
    // thrown from an event handler.
    EXPECT_THAT(sequence.steps, ElementsAre("released", "2: window not built from int main(int, char **)"));
    EXPECT_TRUE(QFile::exists(mainPreset()));
}

// Taking the scene apart under a handler that a fatal error left half done
// would crash the run a second time: the process ends at once with -1.
TEST(ProgramStart, AFatalErrorEndsTheInterfaceRunWithoutTheShutdown)
{
    // This style starts the test program anew for the child and runs only this test in it, instead
    // of going on in a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each way out has its own mark: the shutdown would abort, a return from runProgram() would
    // exit with 1, and the expected end with -1 is seen as 255, since only the low eight bits of
    // an exit status are kept.
    EXPECT_EXIT(
        {
            InterfaceHooks::instance().createMainWindow = [] { return std::make_shared<QWidget>(); };
            InterfaceHooks::instance().initializeMainWindow = [](QWidget& window) {
                window.show();
                QTimer::singleShot(0, [] {
                    toolbox::error::report("Broken", "why", TOOLBOX_CALLER,
                                           toolbox::error::event::show | toolbox::error::event::fatal);
                    // As the fatal alert's closing does over a main window.
                    QCoreApplication::exit(-1);
                });
            };
            InterfaceHooks::instance().alert = [](const QString&, const QString&, const QString&, QWidget*) {};
            // The shutdown's first step.
            InterfaceHooks::instance().releaseObjects = [] { std::abort(); };
            ProgramArguments arguments({});
            runProgram(arguments.argc(), arguments.argv());
            std::exit(1);
        },
        ::testing::ExitedWithCode(255), "Fatal event: Broken");
}

TEST(ProgramStart, AStartDocumentThatCannotBeOpenedIsShownAndTheRunGoesOn)
{
    Sequence sequence;
    InterfaceHooks::instance().createMainWindow = [] { return std::make_shared<QWidget>(); };
    InterfaceHooks::instance().initializeMainWindow = [](QWidget&) {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    };
    ProgramArguments arguments({QDir::temp().filePath("missing.pdf")});
    EXPECT_EQ(runProgram(arguments.argc(), arguments.argv()), 0);
    ASSERT_EQ(sequence.steps.size(), 2u);
    // Type 1 and a return value of 0 show that the failure doesn't end the run: the loop still
    // starts, the timer ends it, and the usual release follows.
    EXPECT_THAT(sequence.steps[0], ::testing::StartsWith("1: Can't open file "));
    EXPECT_EQ(sequence.steps[1], "released");
}

TEST(ProgramStart, TheTestServerDrivesTheInterfaceRun)
{
    // The test server as the interface module plugs it in; a window of the test's own.
    folvaneRegisterInterface();
    // Has to exist before the run, since the server's port is read from what it collects.
    presets_test::LogLines log;
    bool shownOffscreen = false;
    QJsonObject answer;
    std::thread client;
    InterfaceHooks::instance().createMainWindow = [] { return std::make_shared<QWidget>(); };
    InterfaceHooks::instance().initializeMainWindow = [&](QWidget& window) {
        // Runs once the loop has started, after the server.
        QTimer::singleShot(0, [&] {
            shownOffscreen = window.isVisible() && QGuiApplication::platformName() == "offscreen";
            const QRegularExpressionMatch started =
                QRegularExpression("Spix server started on port (\\d+)").match(log.entries().join('\n'));
            // The run is started with port 0, so the number actually in use is known only from the
            // log. Without a match the capture is empty and the port becomes 0.
            const int port = started.captured(1).toInt();
            // The client blocks while it waits for replies, so it gets a thread of its own and
            // leaves the main thread free to run the loop. Its "quit" call is what ends the run.
            client = std::thread([&answer, port] {
                testserver_test::RpcClient rpc(port);
                rpc.write(testserver_test::post(testserver_test::rpcBody("getErrors")));
                answer = rpc.readReply().json();
                rpc.write(testserver_test::post(testserver_test::rpcBody("quit")));
                rpc.readReply();
            });
        });
    };
    ProgramArguments arguments({"--spix=0"});
    EXPECT_EQ(runProgram(arguments.argc(), arguments.argv()), 0);
    // The client thread writes the answer, so it may be read only after the join.
    client.join();
    EXPECT_TRUE(shownOffscreen);
    EXPECT_TRUE(answer.contains("result")) << QJsonDocument(answer).toJson().toStdString();
    EXPECT_FALSE(QFile::exists(mainPreset()));
}

} // namespace
