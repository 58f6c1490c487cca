#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <mutex>
#include <optional>

// The messages between the program and its steps helper (StepHelper), over a
// local socket: each one length-prefixed, so that a listing of any size
// arrives whole.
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
    // A descriptor that comes with the message, received open; -1 for none.
    int descriptor = -1;
};

// One end of the socket. Writes from any thread, one message at a time;
// reads on one thread.
class StepWire
{
public:
    explicit StepWire(int socket)
        : m_socket(socket)
    {
    }

    // False once the other end is gone. The message's descriptor, if any,
    // goes with it; it stays open here.
    bool write(const StepMessage& message);
    // Nothing once the other end is gone or sent what is no message. A
    // descriptor received is open, close-on-exec, and the caller's to close.
    std::optional<StepMessage> read();

private:
    const int m_socket;
    std::mutex m_writing;
};
