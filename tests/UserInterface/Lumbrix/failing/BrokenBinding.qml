import QtQuick 2.15
import QtTest 1.2

// Every check passes, but a binding refers to nothing: the runner must fail.
TestCase {
    name: "BrokenBinding"

    Rectangle {
        width: noSuchItem.width
    }

    function test_passes() {
        verify(true)
    }
}
