#pragma once

#include "toolbox/error/event.h"

#include <functional>
#include <string>

namespace acrobat {

// Runs body inside a host exception frame: a host raise ends the body and
// onRaise runs, during which debug::GetCurrentExceptionMessageString tells
// what was raised. Other exceptions pass through both.
void runInHostFrame(const std::function<void()>& body, const std::function<void()>& onRaise);

// Runs body inside a host exception frame; a host raise ends the body and is
// reported as an error event of the type, with the message, the raise's text
// as description and the caller where.
void runReportingRaise(const std::function<void()>& body, const std::string& message,
                       const toolbox::error::caller& where, int type);

namespace debug {

// "Error occurred, system = <system>, severity = <severity>, code = <n>,
// error text = <the host's text>" for the raise being handled.
std::string GetCurrentExceptionMessageString();

} // namespace debug
} // namespace acrobat
