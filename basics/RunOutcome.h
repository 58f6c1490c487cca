#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QDataStream;

// What an unattended run came to, as the run itself knows it: done, failed
// with its errors, or cancelled before it wrote anything. Its warnings are
// kept apart from its errors; a done run may have some. A command-line run
// hands it to the program that started it through a descriptor of its own
// (runOutcomeVariable), never through what it prints.
struct RunOutcome
{
    enum class State : quint8 { Done, Failed, Cancelled };

    State state = State::Failed;
    // One line each, as the run said them; why a failed run failed.
    QStringList errors;
    QStringList warnings;
    // The engine had to repair the source to read it: the output holds what
    // could be read.
    bool sourceRepaired = false;
};

QDataStream& operator<<(QDataStream& stream, const RunOutcome& outcome);
QDataStream& operator>>(QDataStream& stream, RunOutcome& outcome);

// The environment variable through which a parent names the descriptor, open
// for writing, that its command-line child writes its outcome into at its end.
inline constexpr char runOutcomeVariable[] = "FOLVANE_OUTCOME_FD";

// The outcome as the child writes it, and as the parent reads what it wrote:
// nothing when the bytes hold no outcome, or more than one.
QByteArray encodedOutcome(const RunOutcome& outcome);
std::optional<RunOutcome> decodedOutcome(const QByteArray& bytes);
