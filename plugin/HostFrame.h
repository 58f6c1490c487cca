#pragma once

#include <functional>
#include <string>

namespace acrobat {

// Runs body inside a host exception frame: a host raise ends the body and
// onRaise runs, during which debug::GetCurrentExceptionMessageString tells
// what was raised. Other exceptions pass through both.
void runInHostFrame(const std::function<void()>& body, const std::function<void()>& onRaise);

namespace debug {

// "Error occurred, system = <system>, severity = <severity>, code = <n>,
// error text = <the host's text>" for the raise being handled.
std::string GetCurrentExceptionMessageString();

} // namespace debug
} // namespace acrobat
