#pragma once

#include <QList>

#include <chrono>

namespace folvane::test {

// The processes that the process started and that run still, as /proc tells.
QList<qint64> childProcessesOf(qint64 parent);
// The processes that run still with the entry ("NAME=value") in the
// environment they started with, whoever their parent is now: an orphan is
// the child of init, or of a subreaper.
QList<qint64> processesWithEnvironment(const QByteArray& entry);

// True when the process has ended: it is gone, or it is a zombie that nobody
// has reaped yet.
bool hasEnded(qint64 process);
// True when the process ends within the limit.
bool endsWithin(qint64 process, std::chrono::milliseconds limit);

} // namespace folvane::test
