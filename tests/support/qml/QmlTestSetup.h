#pragma once

class QQmlEngine;

namespace folvane::test {

// Defined by the SETUP file of folvane_add_qml_tests (an empty one without):
// runs before a test file is loaded, with the library's modules registered,
// and publishes what the views need, such as a real or stand-in `app`.
void setUpQmlTestEngine(QQmlEngine& engine);

} // namespace folvane::test
