#include "PDF/Acrobat/Transport.h"
#include "pipe/ControlStrings.h"
#include "pipe/Envelope.h"
#include "pipe/Framing.h"
#include "pipe/ServerConnection.h"
#include "pipe/SocketPath.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/ui/LongOperation.h"

#include "tests/PDF/Acrobat/PeerTest.h"
#include "tests/pipe/RawSockets.h"
#include "tests/pipe/ServedPipe.h"
#include "tests/support/LogFile.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace acrobat;
using namespace acrobat::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using toolbox::qt::ui::LongOperation;
using toolbox::qt::ui::OperationCanceled;
using toolbox::qt::ui::OperationResult;

namespace {

const char kInvalidState[] = "VozaruzAro - Transport is in invalid state, cannot communicate with Acrobat.";
const char kNotResponding[] = "VozaruzAro - Acrobat plug-in is not responding, closing the connection.";
const char kNoAnswer[] = "Acrobat plug-in sent a reply that does not answer the request.";
const char kGivenUp[] = "VozaruzAro - Stopped waiting for Acrobat.";

// The real connection, with every message it sends written down.
class RecordingConnection : public fvpipe::IServerConnection
{
public:
    explicit RecordingConnection(const std::string& pipeName, std::vector<std::string>& sent)
        : m_connection(fvpipe::ConnectToServer(pipeName))
        , m_sent(sent)
    {
    }

    std::string SendMessage(const std::string& message, const fvpipe::KeepWaiting& keepWaiting) override
    {
        m_sent.push_back(message);
        return m_connection->SendMessage(message, keepWaiting);
    }
    std::chrono::milliseconds silentFor() const override { return m_connection->silentFor(); }

private:
    std::unique_ptr<fvpipe::IServerConnection> m_connection;
    std::vector<std::string>& m_sent;
};

fvpipe::RequestDocumentOpen openActive()
{
    fvpipe::RequestDocumentOpen request;
    request.set_command(fvpipe::GetActiveDocument);
    request.set_data("RemoteSourceDocument");
    return request;
}

// Runs the ping loop without pauses, noting after each turn how many pings the
// peer has seen; stops pausing once `turns` turns have passed.
class TurnRecorder
{
public:
    TurnRecorder(const PluginPeer& peer, int turns)
        : m_peer(peer)
        , m_turns(turns)
    {
    }

    Transport::TurnPause pause()
    {
        return [this] {
            m_pingsAfterTurn.push_back(m_peer.requestsOf<fvpipe::RequestPing>().size());
            if (int(m_pingsAfterTurn.size()) == m_turns)
                m_done.set_value();
        };
    }

    bool waitForTurns() { return m_done.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready; }
    // After turn n (from 1) ended.
    std::size_t pingsAfterTurn(int n) const { return m_pingsAfterTurn.at(std::size_t(n - 1)); }
    int turns() const { return int(m_pingsAfterTurn.size()); }

private:
    const PluginPeer& m_peer;
    const int m_turns;
    std::vector<std::size_t> m_pingsAfterTurn;
    std::promise<void> m_done;
};

// A stopping transport made while the guard lives waits a second, not three,
// for a silent plug-in.
auto shortPatienceAfterStop()
{
    qputenv("FOLVANE_LINK_STOP_PATIENCE_MS", "1000");
    return qScopeGuard([] { qunsetenv("FOLVANE_LINK_STOP_PATIENCE_MS"); });
}

} // namespace

using TransportTest = PeerTest;

TEST_F(TransportTest, RequestTravelsInItsEnvelopeAndTheExpectedMemberComesBack)
{
    peer.script<fvpipe::RequestDocumentOpen>(handle("document_1"));
    const auto [reply, error] = transport->communicate<fvpipe::ResponseObjectHandle>(openActive(), ThrowPolicy::Throw);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(error);
    EXPECT_EQ(reply->handle(), "document_1");
    const fvpipe::RequestDocumentOpen sent = peer.last<fvpipe::RequestDocumentOpen>();
    EXPECT_EQ(sent.command(), fvpipe::GetActiveDocument);
    EXPECT_EQ(sent.data(), "RemoteSourceDocument");
    EXPECT_TRUE(eventTexts().empty());
}

// Without the loop: a ping after the plug-in has closed the connection would
// break the link and add its event to those counted here.
TEST(TransportReplies, ErrorReplyIsOneWarningThenThrownOrReturned)
{
    ReportedEvents::instance();
    PluginPeer peer;
    const TransportPtr transport(new Transport(peer.pipeName()));
    fvpipe::RequestPageGetBox box;
    box.mutable_page()->set_dochandle("document_1");
    box.mutable_page()->set_index(0);
    box.set_boxtype(fvpipe::TrimBox);
    peer.script<fvpipe::RequestPageGetBox>(Answer::errorKeepingLink("no such page"));
    const auto [reply, error] = transport->communicate<fvpipe::ResponsePageGetBox>(box, ThrowPolicy::ReturnError);
    EXPECT_FALSE(reply);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "no such page");

    // The plug-in ends the connection after an error reply.
    peer.script<fvpipe::RequestPageGetBox>(Answer::error("T"));
    try {
        transport->communicate<fvpipe::ResponsePageGetBox>(box, ThrowPolicy::Throw);
        FAIL() << "returned";
    } catch (const toolbox::error::exception&) {
        FAIL() << "reported as a broken link";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "fvpipe.RequestPageGetBox => T");
    }
    EXPECT_FALSE(transport->isBroken());
    EXPECT_THAT(eventTexts(),
                ElementsAre("8: fvpipe.RequestPageGetBox => no such page", "8: fvpipe.RequestPageGetBox => T"));
    const std::string caller = ReportedEvents::instance().all().back().where().function;
    EXPECT_THAT(caller, HasSubstr("fvpipe::ResponsePageGetBox"));
    EXPECT_THAT(caller, HasSubstr("fvpipe::RequestPageGetBox"));

    // So the next request fails on the wire and breaks the link.
    try {
        transport->communicate<fvpipe::ResponsePageGetBox>(box, ThrowPolicy::Throw);
        FAIL() << "returned";
    } catch (const toolbox::error::exception& e) {
        EXPECT_TRUE(e.isFatal());
    }
    EXPECT_TRUE(transport->isBroken());
}

// A reply that is empty, does not decode, holds no response or another member
// than the expected one is a broken link, never an answer of default values.
TEST(TransportFailures, FailedExchangeBreaksTheLinkAndTheLoopEndsWithTheFatalEvent)
{
    ReportedEvents::instance();
    fvpipe::Bottle request;
    *request.mutable_request()->mutable_documentopen() = openActive();
    struct Case
    {
        const char* what;
        Answer answer;
        std::string failure;
    };
    const Case cases[] = {
        {"the peer closes without answering", Answer::hangUp(), "Remote server has returned an empty reply."},
        {"an empty reply", Answer::raw(""), kNoAnswer},
        {"bytes that do not decode", Answer::raw("\x12\x05garbage"), kNoAnswer},
        {"OK where a handle is expected", ok(), kNoAnswer},
        {"a request instead of a response", Answer::raw(fvpipe::encodeBottle(request)), kNoAnswer},
    };
    std::size_t fatalEvents = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop may notice the broken link at any moment: count from the start of the case.
        const std::size_t eventsBefore = ReportedEvents::instance().all().size();
        PluginPeer peer;
        const TransportPtr transport(new Transport(peer.pipeName()));
        transport->start();
        peer.script<fvpipe::RequestDocumentOpen>(c.answer);
        try {
            transport->communicate<fvpipe::ResponseObjectHandle>(openActive(), ThrowPolicy::Throw);
            ADD_FAILURE() << "returned";
        } catch (const toolbox::error::exception& e) {
            EXPECT_EQ(e.what(), c.failure);
            EXPECT_TRUE(e.isFatal());
        }
        EXPECT_TRUE(transport->isBroken());

        EXPECT_EQ(failureOf([&] { transport->communicate<fvpipe::ResponseOK>(openActive(), ThrowPolicy::Throw); }),
                  kInvalidState);
        EXPECT_EQ(peer.requests().size(), 1u);

        ASSERT_TRUE(ReportedEvents::instance().waitFor(kNotResponding));
        EXPECT_TRUE(transport->wait(10000));
        const std::vector<toolbox::error::event> events = ReportedEvents::instance().all();
        ASSERT_EQ(events.size(), eventsBefore + 1) << "only the closing is reported, neither exchange";
        EXPECT_EQ(events.back().eventType(), toolbox::error::event::fatal);
        EXPECT_EQ(events.back().where().function, "bool acrobat::Transport::handleFatalCommunicationError()");
        EXPECT_EQ(++fatalEvents, events.size());
    }
}

// A plug-in that reads a request and never answers: the request gives up after
// the silence limit, and the ping that waited behind it sends nothing.
TEST(TransportFailures, AReplyThatFallsSilentBreaksTheLinkWithTheFatalEvent)
{
    ReportedEvents::instance();
    ASSERT_TRUE(fvpipe::makeSocketFolder());
    const std::string name = fvpipe::test::uniquePipeName();
    const int listener = fvpipe::test::rawListen(fvpipe::socketPath(name));
    ASSERT_GE(listener, 0);
    std::promise<void> requestRead;
    std::atomic<int> requests{0};
    std::thread hungPlugin([&] {
        const int served = ::accept(listener, nullptr, nullptr);
        std::string request;
        while (fvpipe::receiveFrame(served, request) == fvpipe::Received::Message) {
            if (++requests == 1)
                requestRead.set_value();
        }
        ::close(served);
    });
    // The loop pings as soon as the request is on its way.
    const std::shared_future<void> requestOnItsWay = requestRead.get_future().share();
    TransportPtr transport(new Transport(fvpipe::ConnectToServer(name, std::chrono::milliseconds(300)),
                                         [requestOnItsWay] { requestOnItsWay.wait_for(std::chrono::seconds(10)); }));
    transport->start();

    try {
        transport->communicate<fvpipe::ResponseObjectHandle>(openActive(), ThrowPolicy::Throw);
        ADD_FAILURE() << "returned";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "receive_MessageFromServer:No reply for 300 ms");
        EXPECT_TRUE(e.isFatal());
    }
    EXPECT_TRUE(transport->isBroken());
    EXPECT_TRUE(ReportedEvents::instance().waitFor(kNotResponding));
    EXPECT_TRUE(transport->wait(10000));
    EXPECT_THAT(eventTexts(), ElementsAre(std::string("2: ") + kNotResponding));

    transport.reset();
    hungPlugin.join();
    EXPECT_EQ(requests, 1) << "nothing follows a request that fell silent";
    ::close(listener);
    ::unlink(fvpipe::socketPath(name).c_str());
}

TEST(TransportFailures, RequestsAndRepliesTheEnvelopeCannotCarryAreRefused)
{
    PluginPeer peer;
    Transport transport(peer.pipeName());
    EXPECT_EQ(failureOf([&] { transport.communicate<fvpipe::ResponseOK>(fvpipe::ResponseOK(), ThrowPolicy::Throw); }),
              "Internal error within Transportable, given message type is not supported by the Bottle.");
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_FALSE(transport.isBroken());

    fvpipe::RequestPing ping;
    EXPECT_EQ(failureOf([&] { transport.communicate<fvpipe::RequestPing>(ping, ThrowPolicy::Throw); }),
              "Internal error within Transportable, message 'fvpipe.RequestPing' is not supported by the Bottle.");
}

TEST(TransportPings, FirstOnTurn51ThenEvery51Turns)
{
    PluginPeer peer;
    TurnRecorder recorder(peer, 103);
    {
        Transport transport(peer.pipeName(), recorder.pause());
        transport.start();
        ASSERT_TRUE(recorder.waitForTurns());
    }
    EXPECT_EQ(recorder.pingsAfterTurn(50), 0u);
    EXPECT_EQ(recorder.pingsAfterTurn(51), 1u);
    EXPECT_EQ(recorder.pingsAfterTurn(101), 1u);
    EXPECT_EQ(recorder.pingsAfterTurn(102), 2u);
    const std::vector<fvpipe::RequestPing> pings = peer.requestsOf<fvpipe::RequestPing>();
    ASSERT_GE(pings.size(), 2u);
    EXPECT_EQ(pings[0].code(), "child:ping");
}

TEST(TransportPings, ErrorReplyToThePingBreaksTheLinkOnTheSameTurn)
{
    ReportedEvents::instance();
    PluginPeer peer;
    peer.script<fvpipe::RequestPing>(Answer::error("busy"));
    TurnRecorder recorder(peer, 1000);
    Transport transport(peer.pipeName(), recorder.pause());
    transport.start();
    ASSERT_TRUE(transport.wait(10000));
    EXPECT_TRUE(transport.isBroken());
    EXPECT_EQ(recorder.turns(), 50) << "the loop ended on the ping's turn";
    EXPECT_THAT(eventTexts(), ElementsAre("8: fvpipe.RequestPing => busy", std::string("2: ") + kNotResponding));
}

TEST(TransportClosing, HealthyLinkSendsOneCloseStringBrokenLinkNone)
{
    ReportedEvents::instance();
    for (const bool breaks : {false, true}) {
        SCOPED_TRACE(breaks ? "broken" : "healthy");
        PluginPeer peer;
        peer.script<fvpipe::RequestDocumentOpen>(breaks ? Answer::hangUp() : handle("document_1"));
        std::vector<std::string> sent;
        {
            Transport transport(std::make_unique<RecordingConnection>(peer.pipeName(), sent));
            transport.start();
            try {
                transport.communicate<fvpipe::ResponseObjectHandle>(openActive(), ThrowPolicy::Throw);
            } catch (const toolbox::error::exception&) {
            }
            EXPECT_EQ(transport.isBroken(), breaks);
        }
        // The destructor waited for the loop, which reports a broken link before it ends.
        EXPECT_EQ(ReportedEvents::instance().all().size(), breaks ? 1u : 0u);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.size(), breaks ? 1u : 2u);
        EXPECT_EQ(sent.back() == fvpipe::kCloseConnection, !breaks);
        EXPECT_EQ(peer.waitForEnd(), breaks ? "runtime_error: hung up" : "client_exited");
    }
}

// A canceled operation stops waiting for the plug-in, for its reply or behind
// another request's, while the plug-in still keeps silent; the link stays
// whole, and once the plug-in goes on every request gets its own reply.
TEST(TransportWaits, ACanceledOperationStopsWaitingAndLaterRequestsGetTheirOwnReplies)
{
    ReportedEvents::instance();
    for (const bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "queued behind another request" : "waiting for its reply");
        const std::size_t eventsBefore = ReportedEvents::instance().all().size();
        PluginPeer peer;
        const TransportPtr transport(new Transport(peer.pipeName()));
        std::promise<std::string> ended;
        LongOperation operation(
            [&](LongOperation*) {
                ended.set_value(failureOf([&] { transport->call<fvpipe::ResponseObjectHandle>(openActive()); }));
                return std::make_shared<OperationResult>();
            },
            "Exporting PDF", false);
        std::future<std::string> earlier;
        peer.stall();
        // Whatever fails, nothing waits for the peer once the test ends.
        const auto goOn = qScopeGuard([&] { peer.resume(); });

        if (queued) {
            peer.script<fvpipe::RequestDocumentOpen>(handle("earlier"));
            earlier = std::async(std::launch::async,
                                 [&] { return transport->call<fvpipe::ResponseObjectHandle>(openActive())->handle(); });
            ASSERT_TRUE(peer.waitForRequests(1));
        } else {
            peer.script<fvpipe::RequestDocumentOpen>(handle("given up"));
        }
        peer.script<fvpipe::RequestDocumentOpen>(handle("own"));
        operation.start();
        if (!queued) {
            ASSERT_TRUE(peer.waitForRequests(1));
        }
        operation.cancel();
        std::future<std::string> failure = ended.get_future();
        ASSERT_EQ(failure.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "still waiting for the silent plug-in";
        EXPECT_EQ(failure.get(), kGivenUp);
        EXPECT_FALSE(transport->isBroken());

        peer.resume();
        if (queued) {
            EXPECT_EQ(earlier.get(), "earlier");
        }
        EXPECT_EQ(transport->call<fvpipe::ResponseObjectHandle>(openActive())->handle(), "own");
        EXPECT_EQ(peer.requests().size(), 2u);
        EXPECT_EQ(ReportedEvents::instance().all().size(), eventsBefore);
    }
}

// A canceled export, or every release at the program's end, goes on making
// requests; were they all sent, they would fill the socket of a silent
// plug-in, and a send would then wait for it after all. Once the plug-in has
// kept silent for a moment, they are given up unsent, and the log says so once.
TEST(TransportWaits, RequestsMadeOnceWaitingForASilentPlugInIsGivenUpAreNotSent)
{
    folvane::test::logText();
    PluginPeer peer;
    const TransportPtr transport(new Transport(peer.pipeName()));
    std::promise<int> givenUp;
    LongOperation operation(
        [&](LongOperation* self) {
            while (!self->canceled())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            int count = 0;
            for (int request = 0; request < 20000; ++request)
                count += failureOf([&] { transport->call<fvpipe::ResponseObjectHandle>(openActive()); }) == kGivenUp;
            givenUp.set_value(count);
            return std::make_shared<OperationResult>();
        },
        "Exporting PDF", false);
    peer.stall();
    const auto goOn = qScopeGuard([&] { peer.resume(); });

    operation.start();
    operation.cancel();
    std::future<int> ended = givenUp.get_future();
    ASSERT_EQ(ended.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "a send waited for the plug-in";
    EXPECT_EQ(ended.get(), 20000);
    EXPECT_LE(peer.requests().size(), 1u);
    EXPECT_FALSE(transport->isBroken());
    EXPECT_EQ(folvane::test::logText().count("Acrobat is silent"), 1);
}

// What canceled work or the program's end releases is still released in an
// editor that answers, however long ago the program began to quit: the
// requests go, and their replies come back.
TEST(TransportWaits, ReleasesAfterACancelOrAQuitStillReachAPlugInThatAnswers)
{
    for (const bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "the program quits" : "the work is canceled");
        const auto patience = shortPatienceAfterStop();
        PluginPeer peer;
        const TransportPtr transport(new Transport(peer.pipeName()));
        const auto freeTwoDocuments = [&] {
            return failureOf([&] {
                for (const char* document : {"document_1", "document_2"}) {
                    fvpipe::RequestDocumentFree free;
                    free.set_handle(document);
                    transport->call<fvpipe::ResponseOK>(free);
                }
            });
        };
        if (quitting) {
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            QCoreApplication::exec();
            // Longer than the patience with a silent plug-in after a stop.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            EXPECT_EQ(freeTwoDocuments(), "");
        } else {
            std::promise<std::string> released;
            LongOperation operation(
                [&](LongOperation* self) {
                    while (!self->canceled())
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    released.set_value(freeTwoDocuments());
                    return std::make_shared<OperationResult>();
                },
                "Exporting PDF", false);
            operation.start();
            operation.cancel();
            std::future<std::string> ended = released.get_future();
            ASSERT_EQ(ended.wait_for(std::chrono::seconds(10)), std::future_status::ready);
            EXPECT_EQ(ended.get(), "");
        }
        const std::vector<fvpipe::RequestDocumentFree> frees = peer.requestsOf<fvpipe::RequestDocumentFree>();
        ASSERT_EQ(frees.size(), 2u);
        EXPECT_EQ(frees[1].handle(), "document_2");
    }
}

// A request too long for the socket of an editor that has stopped reading is
// given up half sent once the work is canceled or the program quits; the link
// stays whole, the rest goes before the next request, and every request then
// gets its own reply.
TEST(TransportWaits, ARequestGivenUpHalfSentIsFinishedBeforeTheNextOne)
{
    for (const bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "the program quits" : "the work is canceled");
        const auto patience = shortPatienceAfterStop();
        PluginPeer peer;
        const TransportPtr transport(new Transport(peer.pipeName()));
        peer.script<fvpipe::RequestDocumentOpen>(handle("first"));
        peer.script<fvpipe::RequestDocumentOpen>(handle("long"));
        peer.script<fvpipe::RequestDocumentOpen>(handle("own"));
        peer.stall();
        const auto goOn = qScopeGuard([&] { peer.resume(); });
        // The editor stops while it handles a first request, whose wait is given up.
        std::string first;
        LongOperation firstWork(
            [&](LongOperation*) {
                first = failureOf([&] { transport->call<fvpipe::ResponseObjectHandle>(openActive()); });
                return std::make_shared<OperationResult>();
            },
            "Exporting PDF", false);
        firstWork.start();
        ASSERT_TRUE(peer.waitForRequests(1));
        firstWork.cancel(true);
        ASSERT_EQ(first, kGivenUp);

        fvpipe::RequestDocumentOpen longRequest = openActive();
        longRequest.set_data(std::string(8 << 20, 'x'));
        std::promise<std::string> longEnded;
        LongOperation longWork(
            [&](LongOperation*) {
                longEnded.set_value(failureOf([&] { transport->call<fvpipe::ResponseObjectHandle>(longRequest); }));
                return std::make_shared<OperationResult>();
            },
            "Exporting PDF", false);
        longWork.start();
        // Long enough for the socket to fill up.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (quitting) {
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            QCoreApplication::exec();
        } else {
            longWork.cancel();
        }
        std::future<std::string> failure = longEnded.get_future();
        ASSERT_EQ(failure.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "still sending to the stopped editor";
        EXPECT_EQ(failure.get(), kGivenUp);
        EXPECT_FALSE(transport->isBroken());

        peer.resume();
        // Once the program quits, a request to a plug-in silent for long is
        // given up unsent: it goes as soon as the reply the plug-in owes has
        // begun to come.
        std::string own;
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             own.empty() && std::chrono::steady_clock::now() < deadline;) {
            try {
                own = transport->call<fvpipe::ResponseObjectHandle>(openActive())->handle();
            } catch (const OperationCanceled&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        EXPECT_EQ(own, "own");
        const std::vector<fvpipe::RequestDocumentOpen> requests = peer.requestsOf<fvpipe::RequestDocumentOpen>();
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[1].data(), longRequest.data());
        EXPECT_EQ(requests[2].data(), "RemoteSourceDocument");
    }
}

// A stopping transport waits only a few seconds more for a silent plug-in:
// the ping in flight is given up and the transport goes, reporting nothing.
TEST(TransportWaits, APingWaitingForASilentPlugInDoesNotHoldUpTheTransportsEnd)
{
    ReportedEvents::instance();
    const std::size_t eventsBefore = ReportedEvents::instance().all().size();
    const auto patience = shortPatienceAfterStop();
    PluginPeer peer;
    auto transport = std::make_unique<Transport>(peer.pipeName(), [] {});
    std::future<void> gone;
    peer.stall();
    const auto goOn = qScopeGuard([&] { peer.resume(); });

    transport->start();
    ASSERT_TRUE(peer.waitForRequests(1));
    gone = std::async(std::launch::async, [&] { transport.reset(); });
    EXPECT_EQ(gone.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    peer.resume();
    gone.wait();
    EXPECT_THAT(peer.requestNames(), ElementsAre("RequestPing"));
    EXPECT_EQ(ReportedEvents::instance().all().size(), eventsBefore);
}

// Nor does the program's end: an exchange still waiting when the program
// quits is given up, and the link is not taken for broken.
TEST(TransportWaits, AnExchangeWaitingWhenTheProgramQuitsIsGivenUp)
{
    const auto patience = shortPatienceAfterStop();
    PluginPeer peer;
    Transport transport(peer.pipeName());
    std::future<std::string> waiting;
    peer.stall();
    const auto goOn = qScopeGuard([&] { peer.resume(); });

    waiting = std::async(std::launch::async, [&] {
        return failureOf([&] { transport.call<fvpipe::ResponseObjectHandle>(openActive()); });
    });
    ASSERT_TRUE(peer.waitForRequests(1));
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(waiting.get(), kGivenUp);
    EXPECT_FALSE(transport.isBroken());
}
