#pragma once

#include "basics/FileDescriptor.h"
#include "basics/RunOutcome.h"

#include <QByteArray>

#include <optional>

// The pipe a job's child writes its outcome into (runOutcomeVariable names
// its write end in the child's environment): the write end the child's alone
// once it started, the read end the runner's, read as the child's output is,
// so that no outcome of any size holds the child up.
class OutcomePipe
{
public:
    OutcomePipe();

    // -1 when no pipe could be made: the child then tells no outcome.
    int childEnd() const { return m_write.get(); }
    // Once the child started: the outcome ends when the child has gone.
    void letChildHaveIt() { m_write.reset(); }

    // Takes what the child wrote so far; never waits.
    void collect();
    // What the child told; nothing when it told no outcome, or what is none.
    std::optional<RunOutcome> outcome() const;

private:
    aux::FileDescriptor m_read;
    aux::FileDescriptor m_write;
    QByteArray m_bytes;
    bool m_tooLong = false;
};
