#include "application/Shell/NoDisplay.h"

#include "application/Shell/DisplayProbe.h"
#include "application/Shell/StartupOptions.h"
#include "application/Shell/Usage.h"
#include "toolbox/logger/log.h"

#include <QStringList>
#include <QtGlobal>

namespace {

// Decided on the main thread: the platform before the application object
// exists, the rest when an interface run starts its test server.
struct Decisions
{
    // The program chose the offscreen platform because no display was named.
    bool noDisplay = false;
    // Why the display named cannot be opened; empty when it can.
    QString displayFailure;
    std::optional<QString> unseen;
};

Decisions decided;

TestServerStarter& testServerStarter()
{
    static TestServerStarter starter;
    return starter;
}

void useOffscreen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

// The platforms Qt tries, in its order: those QT_QPA_PLATFORM names
// ("name:arguments;..."), else xcb, after wayland in a Wayland session.
QStringList platformsQtTries()
{
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
            return {QStringLiteral("wayland"), QStringLiteral("xcb")};
        return {QStringLiteral("xcb")};
    }
    QStringList platforms;
    for (const QString& entry : chosen.split(QLatin1Char(';')))
        platforms.append(entry.section(QLatin1Char(':'), 0, 0).toLower());
    return platforms;
}

// Why none of those platforms can open its display; empty when one can.
QString whyNoPlatformConnects()
{
    QStringList failures;
    for (const QString& platform : platformsQtTries()) {
        const std::optional<QString> failure = unopenableDisplay(platform);
        if (!failure)
            return QString();
        failures.append(*failure);
    }
    QString why = failures.join(QStringLiteral(", and "));
    why[0] = why[0].toUpper();
    return why;
}

QString refusal(const QString& problem, const QString& testServerFailure)
{
    QString line = problem + QStringLiteral(": the interface needs one");
    if (!testServerFailure.isEmpty())
        line += QStringLiteral("; ") + testServerFailure;
    return line + QStringLiteral(". A job runs with: Folvane --impose [--preset=P] in.pdf out.pdf");
}

} // namespace

void choosePlatform(const StartupOptions& options)
{
    decided = Decisions();
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!options.isGui() && options.mode() != eApplicationMode::CrashReport) {
        if (!platformChosen)
            useOffscreen();
        return;
    }
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        useOffscreen();
        decided.noDisplay = true;
        return;
    }
    decided.displayFailure = whyNoPlatformConnects();
    // Even over the user's choice: Qt would abort, and nothing would say why.
    if (!decided.displayFailure.isEmpty())
        useOffscreen();
}

void setTestServerStarter(TestServerStarter starter)
{
    testServerStarter() = std::move(starter);
}

std::shared_ptr<spix::TestServer> startInterfaceTestServer(const StartupOptions& options)
{
    if (!decided.displayFailure.isEmpty()) {
        decided.unseen = refusal(decided.displayFailure, QString());
        return nullptr;
    }
    InterfaceTestServer start;
    if (const TestServerStarter& starter = testServerStarter())
        start = starter(options.isSpixEnabled(), options.spixPort());
    else if (options.isSpixEnabled())
        start.failure = QStringLiteral("Spix server not started: this program has no test server");
    if (!start.server && decided.noDisplay)
        decided.unseen = refusal(QStringLiteral("No display"), start.failure);
    else if (!start.failure.isEmpty())
        toolbox::logger::warn() << start.failure;
    return start.server;
}

const std::optional<QString>& unseenInterface()
{
    return decided.unseen;
}

int refuseUnseenInterface()
{
    toolbox::logger::error() << decided.unseen.value_or(QString());
    printUsage();
    return -1;
}
