#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <optional>

// What the child of a step running in the steps helper asks of the program
// that handed the step.
class ChildGate
{
public:
    virtual ~ChildGate() = default;

    // Waits until the program lets the step start its child: one child runs
    // at a time, and a step that did not answer waits for its turn. False
    // when the step is stopped instead.
    virtual bool childMayStart() = 0;
    // Whether its child now waits for a file system's answer.
    virtual void childWaitsOnFiles(bool waiting) = 0;
    virtual void childEnded() = 0;
};

// What a step running in the steps helper has of the program that handed it.
class StepContext : public ChildGate
{
public:
    virtual const QByteArray& request() const = 0;
    // The descriptor handed with the step, open until the step ends; -1 for none.
    virtual int descriptor() const = 0;
    // Set once the program stops the step, or has gone.
    virtual const std::atomic_bool& stopRequested() const = 0;
    // Tells the program how the step goes.
    virtual void report(const QByteArray& report) = 0;
};

// What a kind of step does: its result, or nothing when it cannot run.
using StepRun = std::function<std::optional<QByteArray>(StepContext& context)>;

// Makes the kind known to the helper; before serveSteps. The kinds are made
// known by their types (serveStepKinds).
void registerStepKind(const QByteArray& kind, StepRun run);

// Serves the program at the socket, each step on the helper's threads
// (StepThreads), until the program has gone; then stops every step and waits
// for each to end. Returns the helper's exit code.
int serveSteps(int socket);
