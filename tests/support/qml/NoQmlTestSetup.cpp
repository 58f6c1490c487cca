/*
 * Leaves the engine as it is, for tests that publish nothing.
 */
#include "tests/support/qml/QmlTestSetup.h"

void folvane::test::setUpQmlTestEngine(QQmlEngine& /*engine*/)
{
}
