/*
 * Exercises the publish and subscribe calls of the one shared MessageDispatcher: who is called, in
 * what order, on which thread, and until when. Listeners write into locals of the test, which are
 * checked right after publish returns, since the calls are made before it does. The tests keep to
 * subjects of their own because they share the instance.
 */
#include "basics/MessageDispatcher.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <thread>

namespace {

// The label is copied into the listener but the log is held by reference, so the log must live as
// long as anything is published to the connected listener.
QMetaObject::Connection record(const QString& subject, const QString& label, QStringList& log)
{
    return MessageDispatcher::instance().registerListener(
        subject, [&log, label](MessageDispatcher::SenderPtr, QVariant) { log << label; });
}

} // namespace

TEST(MessageDispatcher, DeliversSenderAndPayloadOnlyToListenersOfTheSubject)
{
    MessageDispatcher& bus = MessageDispatcher::instance();
    int sender = 0;
    MessageDispatcher::SenderPtr receivedSender = nullptr;
    QVariant receivedData;
    int otherCalls = 0;
    bus.registerListener("ImpositionInvalidated", [&](MessageDispatcher::SenderPtr from, QVariant data) {
        receivedSender = from;
        receivedData = data;
    });
    // Differs from the published subject only in case, and must not be called: subjects are
    // compared exactly.
    bus.registerListener("impositioninvalidated", [&](MessageDispatcher::SenderPtr, QVariant) { ++otherCalls; });

    bus.publish("ImpositionInvalidated", &sender, true);

    EXPECT_EQ(receivedSender, &sender);
    EXPECT_EQ(receivedData, QVariant(true));
    EXPECT_EQ(otherCalls, 0);
}

TEST(MessageDispatcher, ListenersRunInRegistrationOrderAndNestedPublicationsCompleteFirst)
{
    QStringList log;
    record("outer", "first", log);
    MessageDispatcher::instance().registerListener("outer", [&log](MessageDispatcher::SenderPtr, QVariant) {
        log << "second";
        // Publishing from within a listener runs the inner listener at once, so "inner" lands
        // between "second" and "second done", and "third" waits for both.
        MessageDispatcher::instance().publish("inner", nullptr, QVariant());
        log << "second done";
    });
    record("inner", "inner", log);
    record("outer", "third", log);

    MessageDispatcher::instance().publish("outer", nullptr, QVariant());

    EXPECT_EQ(log, QStringList({"first", "second", "inner", "second done", "third"}));
}

TEST(MessageDispatcher, DisconnectedListenerHearsNothingMore)
{
    QStringList log;
    const QMetaObject::Connection connection = record("pdf::SourceManager::SourcePDFsChanged", "heard", log);
    MessageDispatcher::instance().publish("pdf::SourceManager::SourcePDFsChanged", nullptr, QVariant());
    // The returned connection is the handle for unsubscribing; the second publication then adds
    // nothing to the log.
    QObject::disconnect(connection);
    MessageDispatcher::instance().publish("pdf::SourceManager::SourcePDFsChanged", nullptr, QVariant());
    EXPECT_EQ(log, QStringList({"heard"}));
}

TEST(MessageDispatcher, ListenerRunsOnThePublishingThread)
{
    std::thread::id listenerThread;
    MessageDispatcher::instance().registerListener(
        "pdf::ResourceManager::ResourcesChanged",
        [&](MessageDispatcher::SenderPtr, QVariant) { listenerThread = std::this_thread::get_id(); });
    std::thread publisher(
        [] { MessageDispatcher::instance().publish("pdf::ResourceManager::ResourcesChanged", nullptr, 2); });
    // Read before the join, since a joined thread no longer has its id. The join in turn makes the
    // listener's write to listenerThread visible here.
    const std::thread::id publisherThread = publisher.get_id();
    publisher.join();
    EXPECT_EQ(listenerThread, publisherThread);
}
