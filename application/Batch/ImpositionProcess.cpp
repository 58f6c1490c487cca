#include "application/Batch/ImpositionProcess.h"

#include "application/Basics/ProgramPath.h"
#include "application/Batch/ImpositionErrors.h"

#include <QProcess>
#include <QTextCodec>
#include <QTextDecoder>

#include <memory>

namespace {

// How late a failure of the child is noticed at most; the output read so far
// is collected at the same pace.
constexpr int pollMilliseconds = 500;

const char* processErrorText(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart:
        return "Imposition process failed to start";
    case QProcess::Crashed:
        return "Imposition process crashed";
    case QProcess::Timedout:
        return "Imposition process timed out";
    case QProcess::ReadError:
        return "Error reading imposition process";
    case QProcess::WriteError:
        return "Error writing imposition process";
    case QProcess::UnknownError:
        break;
    }
    return "Unknown error";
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
        QByteArray block = m_channel == QProcess::StandardOutput ? child.readAllStandardOutput()
                                                                 : child.readAllStandardError();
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
// at every read.
class ChildOutput
{
public:
    void collect(QProcess& child)
    {
        m_text += m_standardOutput.readFrom(child);
        m_text += m_standardError.readFrom(child);
    }

    const QString& text() const { return m_text; }

private:
    ChannelText m_standardOutput{QProcess::StandardOutput};
    ChannelText m_standardError{QProcess::StandardError};
    QString m_text;
};

} // namespace

ImpositionProcessResult runImpositionSubprocess(const QString& source, const QString& preset, const QString& target)
{
    QProcess child;
    bool failed = false;
    // Delivered on this thread while the child starts or is waited for.
    QObject::connect(&child, &QProcess::errorOccurred, [&failed] { failed = true; });

    // The command line's option parser takes the quotes off the preset path.
    child.start(programPath(), {QStringLiteral("--impose"), QStringLiteral("--preset=\"%1\"").arg(preset),
                                      source, target});
    ChildOutput output;
    while (!failed) {
        if (child.waitForFinished(pollMilliseconds))
            break;
        output.collect(child);
    }
    output.collect(child);

    if (failed)
        return {false, QStringLiteral(" - FATAL ERROR: %1").arg(QLatin1String(processErrorText(child.error()))), {}};
    if (child.exitCode() == 0)
        return {true, {}, output.text()};
    return {false, impositionErrors(output.text()), output.text()};
}
