#pragma once

namespace pdf::preflight {

// Makes the dashboard and its checks usable from QML, and the statuses readable
// as Preflight.OK and so on after "import preflight 1.0". Once per process.
void registerQmlTypes();

} // namespace pdf::preflight
