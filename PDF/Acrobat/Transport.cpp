#include "PDF/Acrobat/Transport.h"

#include "pipe/ControlStrings.h"
#include "pipe/Envelope.h"
#include "pipe/Errors.h"
#include "pipe/ServerConnection.h"
#include "toolbox/error/event.h"
#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"
#include "toolbox/qt/ui/LongOperation.h"

#include <QCoreApplication>

#include <climits>
#include <mutex>
#include <stdexcept>

namespace acrobat {

namespace {

const int kTurnsBetweenPings = 50;
const char kInvalidState[] = "VozaruzAro - Transport is in invalid state, cannot communicate with Acrobat.";
const char kGivenUp[] = "VozaruzAro - Stopped waiting for Acrobat.";
// How long a stopping transport still waits for a silent plug-in: a live one
// answers the last exchanges well within it, one that is stopped or hung does
// not hold up the program's end.
const std::chrono::milliseconds kPatienceAfterStop(3000);
// How long given-up work still waits for a plug-in that owes a reply: one that
// answers does so well within it, so the releases that canceled work sends get
// their replies; one silent for longer is not waited for.
const std::chrono::milliseconds kPatienceWhenGivenUp(500);

// Tests shorten the link's waits through the environment.
std::chrono::milliseconds fromEnvironment(const char* name, std::chrono::milliseconds otherwise)
{
    bool valid = false;
    const int value = qEnvironmentVariableIntValue(name, &valid);
    return valid && value >= 0 ? std::chrono::milliseconds(value) : otherwise;
}

// The plug-in's error, or nothing once `output` holds the expected answer.
error_ptr readAnswer(const std::string& reply, google::protobuf::Message& output)
{
    if (reply.empty())
        throw fvpipe::network_error("Remote server has returned an empty reply.");
    const google::protobuf::Descriptor& expected = *output.GetDescriptor();
    if (!fvpipe::envelopeMember(*fvpipe::Bottle_Response::descriptor(), expected))
        throw std::runtime_error("Internal error within Transportable, message '" + expected.full_name() +
                                 "' is not supported by the Bottle.");
    // Anything but the expected answer or an error would be read as an answer
    // of default values (an empty handle, zero sizes) and pass as success.
    if (const fvpipe::DecodedBottle envelope(reply); envelope) {
        const fvpipe::ReplyContent content = fvpipe::readReply(*envelope, expected);
        if (content.error)
            return std::make_shared<fvpipe::ResponseError>(*content.error);
        if (content.member) {
            output.CopyFrom(*content.member);
            return nullptr;
        }
    }
    throw std::runtime_error("Acrobat plug-in sent a reply that does not answer the request.");
}

} // namespace

void Transport::pauseOneTurn()
{
    QThread::msleep(100);
}

Transport::Transport(const std::string& pipeName, TurnPause pause)
    : Transport(fvpipe::ConnectToServer(pipeName,
                                        fromEnvironment("FOLVANE_LINK_SILENCE_LIMIT_MS", fvpipe::kReplySilenceLimit)),
                std::move(pause))
{
}

Transport::Transport(std::unique_ptr<fvpipe::IServerConnection> connection, TurnPause pause)
    : m_patienceAfterStop(fromEnvironment("FOLVANE_LINK_STOP_PATIENCE_MS", kPatienceAfterStop))
    , m_connection(std::move(connection))
    , m_pause(std::move(pause))
{
    // The program quits without waiting long for a plug-in that has fallen silent.
    if (const QCoreApplication* application = QCoreApplication::instance())
        connect(
            application, &QCoreApplication::aboutToQuit, this, [this] { requestStop(); }, Qt::DirectConnection);
}

Transport::~Transport()
{
    // The loop stops first, so no ping follows the close string onto a connection
    // the plug-in has closed.
    if (!m_broken)
        stop(ULONG_MAX);
    if (!m_broken)
        sendCloseString();
    // A broken link's loop reports the fatal event and ends by itself.
    wait();
}

error_ptr Transport::exchange(const google::protobuf::Message& request, google::protobuf::Message& output,
                              ThrowPolicy policy, const char* signature) const
{
    if (m_broken)
        throw std::runtime_error(kInvalidState);
    const std::optional<std::string> message = fvpipe::encodeRequest(request);
    if (!message)
        throw std::runtime_error(
            "Internal error within Transportable, given message type is not supported by the Bottle.");

    error_ptr error;
    try {
        error = readAnswer(sendAndWait(*message, request.GetTypeName()), output);
    } catch (const toolbox::qt::ui::OperationCanceled&) {
        // The link is whole: a reply still owed is dropped when it comes.
        throw;
    } catch (const std::exception& e) {
        m_broken = true;
        throw toolbox::error::exception(e.what(), true);
    } catch (...) {
        m_broken = true;
        throw toolbox::error::exception("Acrobat communication layer is broken.", true);
    }

    if (error) {
        const std::string text = request.GetTypeName() + " => " + error->message();
        toolbox::error::report(text, text, toolbox::error::caller(signature, std::this_thread::get_id()),
                               toolbox::error::event::warning);
        if (policy == ThrowPolicy::Throw)
            throw std::runtime_error(text);
    }
    return error;
}

std::string Transport::sendAndWait(const std::string& message, const std::string& what) const
{
    const fvpipe::KeepWaiting keepWaiting = [this] { return this->keepWaiting(); };
    const auto giveUp = [this, &what] {
        // Once for a silence, not for every release that canceled work goes on making.
        if (!m_silenceLogged.exchange(true))
            toolbox::logger::info() << "VozaruzAro - Acrobat is silent, " << what << " given up";
        else
            toolbox::logger::debug() << "VozaruzAro - Acrobat is still silent, " << what << " given up";
        return toolbox::qt::ui::OperationCanceled(kGivenUp);
    };
    std::unique_lock<QMutex> lock(m_mutex, std::defer_lock);
    // Behind another exchange, this one waits for the plug-in as well.
    while (!lock.try_lock_for(fvpipe::kWaitSlice)) {
        if (!keepWaiting())
            throw giveUp();
    }
    // An exchange that waited here while another one broke the link (a ping
    // behind a request whose reply fell silent) must not wait in its turn.
    if (m_broken)
        throw std::runtime_error(kInvalidState);
    try {
        std::string reply = m_connection->SendMessage(message, keepWaiting);
        m_silenceLogged = false;
        return reply;
    } catch (const fvpipe::wait_abandoned&) {
        throw giveUp();
    } catch (...) {
        m_broken = true;
        throw;
    }
}

bool Transport::keepWaiting() const
{
    // Work that is given up, or the program's end, still hears a plug-in that
    // answers: only one that has owed a reply for a while is left.
    const std::chrono::milliseconds silent = m_connection->silentFor();
    if (toolbox::qt::ui::ThreadWork::givenUp())
        return silent < kPatienceWhenGivenUp;
    return !stopRequested() || silent < m_patienceAfterStop;
}

void Transport::sendCloseString()
{
    toolbox::logger::debug() << "VozaruzAro - Sending close message";
    try {
        // The plug-in closes the connection without answering.
        sendAndWait(fvpipe::kCloseConnection, "the close message");
    } catch (const toolbox::qt::ui::OperationCanceled&) {
        // The connection closes with the program.
    } catch (const std::exception& e) {
        toolbox::logger::warn() << "VozaruzAro - Closing the connection failed: " << e.what();
    }
}

void Transport::requestStop()
{
    m_stopRequested = true;
}

bool Transport::stopRequested() const
{
    return m_stopRequested;
}

bool Transport::stop(unsigned long timeout)
{
    requestStop();
    return wait(timeout);
}

bool Transport::ping()
{
    fvpipe::RequestPing request;
    request.set_code("child:ping");
    try {
        return !std::get<error_ptr>(communicate<fvpipe::ResponseOK>(request, ThrowPolicy::ReturnError));
    } catch (const toolbox::qt::ui::OperationCanceled&) {
        // Given up only as the transport stops: no sign of a broken link.
        return true;
    } catch (...) {
        return false;
    }
}

bool Transport::handleFatalCommunicationError()
{
    if (!m_broken)
        return false;
    const std::string text = "VozaruzAro - Acrobat plug-in is not responding, closing the connection.";
    toolbox::error::report(text, text, TOOLBOX_CALLER, toolbox::error::event::fatal);
    return true;
}

void Transport::run()
{
    int counter = 0;
    while (!stopRequested()) {
        if (counter >= kTurnsBetweenPings) {
            counter = 0;
            if (!ping())
                m_broken = true;
        } else {
            ++counter;
        }
        if (handleFatalCommunicationError())
            return;
        m_pause();
    }
}

} // namespace acrobat
