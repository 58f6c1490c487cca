#include "application/Jobs/ImpositionProcess.h"

#include "application/Jobs/OutcomePipe.h"
#include "basics/ChildDescriptors.h"
#include "basics/InheritedFiles.h"
#include "basics/ProgramPath.h"
#include "basics/Translate.h"
#include "toolbox/logger/log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTextCodec>
#include <QTextDecoder>

#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include <sys/prctl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// How late a failure of the child, a stop or the end of its time is noticed at
// most; the output read so far is collected at the same pace.
constexpr std::chrono::milliseconds pollTime = 500ms;

// Long enough for the largest job a print shop runs; a child still running
// then is taken to never end.
constexpr std::chrono::milliseconds defaultTimeLimit = 30min;

// How long a child asked to cancel has before it is ended: one block written
// to a slow share, and its temporary file removed.
constexpr std::chrono::milliseconds cancelTime = 5s;

std::chrono::milliseconds& timeLimitOverride()
{
    static std::chrono::milliseconds limit{0};
    return limit;
}

// In the job's log, in the interface's language.
QString processErrorText(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart:
        return translate("Batch", "Imposition process failed to start");
    case QProcess::Crashed:
        return translate("Batch", "Imposition process crashed");
    case QProcess::Timedout:
        return translate("Batch", "Imposition process timed out");
    case QProcess::ReadError:
        return translate("Batch", "Error reading imposition process");
    case QProcess::WriteError:
        return translate("Batch", "Error writing imposition process");
    case QProcess::UnknownError:
        break;
    }
    return translate("Batch", "Unknown error");
}

// The child process of a job. Before it runs the program it asks to be killed
// when the thread that started it ends (that thread waits for it, so this is
// when the program ends, killed or not), ends at once when the program ended
// before it asked, enters the folder of its output and keeps open across the
// start of the program the descriptors of its inputs and of its outcome, in
// the child only, and no other. It makes no call there that the child of a
// program with threads may not make.
class JobChild : public QProcess
{
public:
    JobChild(int outputFolder, std::initializer_list<int> kept)
        : m_outputFolder(outputFolder)
        , m_parent(::getpid())
        // Translated here: the child may only write them.
        , m_noOutputFolder(lineOf(translate("Batch", "Imposition process could not enter the folder of its output")))
        , m_noKept(lineOf(
              translate("Batch", "Imposition process could not keep its source, its preset or its outcome open")))
    {
        std::copy_if(kept.begin(), kept.end(), m_kept.begin(), [](int descriptor) { return descriptor >= 0; });
    }

protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != m_parent)
            ::_exit(1);
        if (::fchdir(m_outputFolder) != 0)
            failWith(m_noOutputFolder);
        if (!aux::keepOnlyAcrossExec({m_kept[0], m_kept[1], m_kept[2]}))
            failWith(m_noKept);
    }

private:
    static QByteArray lineOf(const QString& text) { return text.toUtf8() + '\n'; }

    [[noreturn]] static void failWith(const QByteArray& line)
    {
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.constData(), line.size());
        ::_exit(1);
    }

    const int m_outputFolder;
    const pid_t m_parent;
    const QByteArray m_noOutputFolder;
    const QByteArray m_noKept;
    std::array<int, 3> m_kept{-1, -1, -1};
};

// The option that hands the child the input's descriptor; none without one.
QStringList inputArguments(const ChildInput& input, const QString& option)
{
    if (input.descriptor < 0)
        return {};
    return {QStringLiteral("--%1=%2").arg(option).arg(input.descriptor)};
}

// One channel of the child as text. Each block read ends at its first NUL
// byte; the decoder keeps a character cut between two blocks until its end
// arrives.
class ChannelText
{
public:
    explicit ChannelText(QProcess::ProcessChannel channel)
        : m_channel(channel)
        , m_decoder(QTextCodec::codecForMib(utf8Mib)->makeDecoder())
    {
    }

    QString readFrom(QProcess& child)
    {
        QByteArray block =
            m_channel == QProcess::StandardOutput ? child.readAllStandardOutput() : child.readAllStandardError();
        const int nul = block.indexOf('\0');
        if (nul >= 0)
            block.truncate(nul);
        // An empty block would end a character cut at the last read as an error.
        return block.isEmpty() ? QString() : m_decoder->toUnicode(block);
    }

private:
    static constexpr int utf8Mib = 106;

    QProcess::ProcessChannel m_channel;
    std::unique_ptr<QTextDecoder> m_decoder;
};

// Everything the child printed so far, standard output before standard error
// at every read, and what it wrote of its outcome.
class ChildOutput
{
public:
    explicit ChildOutput(OutcomePipe& outcome)
        : m_outcome(outcome)
    {
    }

    void collect(QProcess& child)
    {
        m_text += m_standardOutput.readFrom(child);
        m_text += m_standardError.readFrom(child);
        m_outcome.collect();
    }

    const QString& text() const { return m_text; }

private:
    OutcomePipe& m_outcome;
    ChannelText m_standardOutput{QProcess::StandardOutput};
    ChannelText m_standardError{QProcess::StandardError};
    QString m_text;
};

// "30 minutes", or seconds for a limit that is no whole number of minutes.
QString durationText(std::chrono::milliseconds duration)
{
    if (duration % 1min == 0ms)
        return translate("Batch", "%1 minutes").arg(duration / 1min);
    return translate("Batch", "%1 seconds").arg(duration.count() / 1000.0);
}

// Whether the process waits for a file system's answer: in the kernel's
// uninterruptible wait, or for a file system in user space, whose wait starts
// interruptible.
bool waitsOnFileSystem(qint64 process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // After the name, which is in parentheses and may hold anything.
    const int nameEnd = line.lastIndexOf(')');
    if (nameEnd >= 0 && nameEnd + 2 < line.size() && line.at(nameEnd + 2) == 'D')
        return true;
    QFile waitingIn(QStringLiteral("/proc/%1/wchan").arg(process));
    if (!waitingIn.open(QIODevice::ReadOnly))
        return false;
    const QByteArray function = waitingIn.readAll();
    return function == "request_wait_answer" || function.startsWith("fuse_");
}

// Why the runner itself ended the child.
enum class Ending { None, TimeLimit, Stop };

// Ends the child: asked to cancel first when stopped, killed otherwise and
// when it has not ended in the time to cancel.
void endChild(QProcess& child, ChildOutput& output, bool cancel)
{
    // The crash that the signal reports is no failure of the child's own.
    QObject::disconnect(&child, &QProcess::errorOccurred, nullptr, nullptr);
    if (cancel) {
        child.terminate();
        QElapsedTimer cancelling;
        cancelling.start();
        while (!child.waitForFinished(int(pollTime.count()))) {
            output.collect(child);
            if (std::chrono::milliseconds(cancelling.elapsed()) >= cancelTime)
                break;
        }
    }
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(-1);
    }
}

// Waits until the child has ended or failed, collecting its output meanwhile;
// ends it itself when `stop` is set or the limit has passed since `running`
// started.
Ending awaitChild(QProcess& child, ChildOutput& output, const bool& failed, const std::atomic_bool* stop,
                  const QElapsedTimer& running, std::chrono::milliseconds limit,
                  const std::function<void(bool)>& waitsOnFiles)
{
    while (!failed) {
        const std::chrono::milliseconds left = limit - std::chrono::milliseconds(running.elapsed());
        if (child.waitForFinished(static_cast<int>(std::clamp(left, 1ms, pollTime).count())))
            return Ending::None;
        output.collect(child);
        if (waitsOnFiles)
            waitsOnFiles(waitsOnFileSystem(child.processId()));
        Ending ending = Ending::None;
        if (stop && *stop)
            ending = Ending::Stop;
        else if (std::chrono::milliseconds(running.elapsed()) >= limit)
            ending = Ending::TimeLimit;
        if (ending != Ending::None) {
            endChild(child, output, ending == Ending::Stop);
            return ending;
        }
    }
    return Ending::None;
}

// A run that failed as its process went, with what the child printed.
ImpositionProcessResult failedImposition(const QString& why, const QString& output = {})
{
    ImpositionProcessResult result;
    result.processFailure = why;
    result.output = output;
    return result;
}

} // namespace

ImpositionProcessResult runImpositionSubprocess(const ChildInput& source, const ChildInput& preset,
                                                const OutputPlace& output, const std::atomic_bool* stop,
                                                const ChildProgram& program,
                                                const std::function<void(bool)>& waitsOnFiles)
{
    OutcomePipe outcome;
    JobChild child(output.folder, {source.descriptor, preset.descriptor, outcome.childEnd()});
    bool failed = false;
    // Delivered on this thread while the child starts or is waited for.
    QObject::connect(&child, &QProcess::errorOccurred, [&failed] { failed = true; });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(runOutcomeVariable), QString::number(outcome.childEnd()));
    child.setProcessEnvironment(environment);

    const std::chrono::milliseconds limit = program.timeLimit > 0ms ? program.timeLimit : impositionTimeLimit();
    QElapsedTimer running;
    running.start();
    // The option parser takes the quotes off the preset path. The child works
    // in the output's folder: its own files are named relative to it, the
    // others absolute. A log of its own keeps it from emptying the program's.
    // The paths of inputs it is handed open only name them.
    child.start(program.path.isEmpty() ? programPath() : program.path,
                QStringList{QStringLiteral("--impose"),
                            QStringLiteral("--preset=\"%1\"").arg(QFileInfo(preset.path).absoluteFilePath()),
                            QStringLiteral("--log-file=./") + childLogName} +
                    inputArguments(source, sourceDescriptorOption) + inputArguments(preset, presetDescriptorOption) +
                    QStringList{QFileInfo(source.path).absoluteFilePath(), output.name});
    outcome.letChildHaveIt();
    ChildOutput printed(outcome);
    const Ending ending = awaitChild(child, printed, failed, stop, running, limit, waitsOnFiles);
    printed.collect(child);

    if (ending == Ending::Stop)
        return stoppedImposition(printed.text());
    if (ending == Ending::TimeLimit) {
        return failedImposition(translate("Batch", "Imposition process timed out: it ran longer than %1 and was ended")
                                    .arg(durationText(limit)),
                                printed.text());
    }
    if (failed)
        return failedImposition(processErrorText(child.error()));
    const std::optional<RunOutcome> told = outcome.outcome();
    if (!told)
        return failedImposition(translate("Batch", "Imposition process ended without telling its outcome"),
                                printed.text());
    if (told->state == RunOutcome::State::Done && child.exitCode() != 0) {
        return failedImposition(
            translate("Batch", "Imposition process told it was done but ended with exit code %1").arg(child.exitCode()),
            printed.text());
    }
    return {*told, {}, printed.text()};
}

ImpositionProcessResult stoppedImposition(const QString& output)
{
    ImpositionProcessResult result = failedImposition(translate("Batch", "Imposition process was stopped"), output);
    result.outcome.state = RunOutcome::State::Cancelled;
    return result;
}

QString ImpositionProcessResult::errors() const
{
    if (ok())
        return QString();
    if (!processFailure.isEmpty())
        return QStringLiteral(" - FATAL ERROR: %1").arg(processFailure);
    if (outcome.errors.isEmpty())
        return QStringLiteral(" - FATAL ERROR: %1")
            .arg(translate("Batch", "Imposition process failed without giving its reason"));
    // As the child's log file tags them.
    const QString tag = QLatin1String(toolbox::logger::logstream::typenames[toolbox::logger::logstream::error]);
    QString text;
    for (const QString& error : outcome.errors)
        text += QStringLiteral(" - ") + tag + error + QLatin1Char('\n');
    return text.trimmed();
}

ChildProgram ChildProgram::current()
{
    return {programPath(), impositionTimeLimit()};
}

std::chrono::milliseconds impositionTimeLimit()
{
    const std::chrono::milliseconds limit = timeLimitOverride();
    return limit > 0ms ? limit : defaultTimeLimit;
}

void setImpositionTimeLimit(std::chrono::milliseconds limit)
{
    timeLimitOverride() = limit;
}
