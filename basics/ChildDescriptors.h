#pragma once

#include <initializer_list>

namespace aux {

// From now on every descriptor above standard error, whoever opened it, is
// closed when the process runs another program, except those kept, which stay
// open across it. In the child of a fork before its exec, so that a program
// starts with only what it is given; at the program's start, for what its
// parent left open. Makes only calls that are async-signal-safe. False when a
// kept descriptor cannot be kept.
bool keepOnlyAcrossExec(std::initializer_list<int> kept);

} // namespace aux
