#pragma once

#include "pipe/messages.pb.h"

namespace acrohost::test {

// A wire rectangle: its origin and size.
fvpipe::Rect rect(double x, double y, double width, double height);

} // namespace acrohost::test
