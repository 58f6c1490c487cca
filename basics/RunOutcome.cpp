/*
 * Turns a run's outcome into tagged bytes and back, the two stream operators carrying the fields
 * in one shared order. Decoding checks the tag first, then the fields, then that nothing is left
 * over.
 */
#include "basics/RunOutcome.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Tells an outcome from whatever else a foreign program may write there.
constexpr quint32 outcomeTag = 0x46564f31; // "FVO1"

} // namespace

QDataStream& operator<<(QDataStream& stream, const RunOutcome& outcome)
{
    return stream << quint8(outcome.state) << outcome.errors << outcome.warnings << outcome.sourceRepaired;
}

QDataStream& operator>>(QDataStream& stream, RunOutcome& outcome)
{
    quint8 state = 0;
    stream >> state >> outcome.errors >> outcome.warnings >> outcome.sourceRepaired;
    // Values above Cancelled, such as 3, name no state; the status set here makes decodedOutcome
    // return nothing.
    if (state > quint8(RunOutcome::State::Cancelled))
        stream.setStatus(QDataStream::ReadCorruptData);
    outcome.state = RunOutcome::State(state);
    return stream;
}

QByteArray encodedOutcome(const RunOutcome& outcome)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Both directions fix the same stream version, as the encoding of the string lists depends on
    // it.
    stream.setVersion(QDataStream::Qt_5_15);
    stream << outcomeTag << outcome;
    return bytes;
}

std::optional<RunOutcome> decodedOutcome(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    quint32 tag = 0;
    stream >> tag;
    // Empty input ends here too, as the tag then stays 0.
    if (tag != outcomeTag)
        return std::nullopt;
    RunOutcome outcome;
    stream >> outcome;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return outcome;
}
