#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <mutex>
#include <optional>

// The messages between the program and its steps helper (StepHelper), over a
// local packet socket: each one a header record, with its payload's length,
// then the payload in records of its own, so that a message cut short or
// overrun is told from the next one.
struct StepMessage
{
    enum Type : quint8 {
        // The program's: a step to run (its kind and request), a stop of a
        // step, and the answer to a step that asks to start its child.
        Hand = 1,
        Stop,
        ChildMayStart,
        ChildMayNot,
        // The helper's: a report of a step as it goes, its wish to start its
        // child, whether its child waits on its files (the kind 1) or no
        // longer (0), the end of its child, and its end with its result.
        Report,
        ChildStarts,
        ChildWaits,
        ChildEnded,
        Ended,
    };

    // The kind of an end whose step has no result: it could not run.
    static constexpr quint8 noResult = 1;

    Type type = Hand;
    quint64 step = 0;
    // An end's kind, or whether a child waits; unused elsewhere.
    quint8 kind = 0;
    QByteArray payload;
    // A descriptor that comes with a Hand, received open; -1 for none. One
    // that comes with any other message is closed as it is read.
    int descriptor = -1;
};

// One end of the socket. Writes from any thread, one message at a time;
// reads on one thread.
class StepWire
{
public:
    // The largest payload, for the largest message, a folder's listing: one
    // of 100 000 entries with names of 255 bytes takes 78 MiB (813 bytes an
    // entry), 98 MiB where each also has the longest text of what it is.
    static constexpr quint32 largestPayload = 128u << 20;

    // The two ends of a new socket for a wire, close-on-exec; false, with
    // errno set, when none can be made.
    static bool makeSocketPair(int ends[2]);

    explicit StepWire(int socket)
        : m_socket(socket)
    {
    }

    // False once the other end is gone, and for a payload over the largest,
    // which is not sent. The message's descriptor, if any, goes with it; it
    // stays open here.
    bool write(const StepMessage& message);
    // Nothing once the other end is gone, or has sent what is no message: a
    // record cut short or overrun, an unknown type, a payload over the
    // largest, more than one descriptor. The connection is then done with. A
    // descriptor received is open, close-on-exec, and the caller's to close.
    std::optional<StepMessage> read();

private:
    const int m_socket;
    std::mutex m_writing;
};
