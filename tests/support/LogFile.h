#pragma once

#include <QString>

namespace folvane::test {

// The process log's text so far. The first call sends the log to a file in
// the test's temporary folder, unless the log has a file already.
QString logText();

} // namespace folvane::test
