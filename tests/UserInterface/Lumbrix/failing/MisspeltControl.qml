import QtQuick 2.15
import QtTest 1.2
import LumbrixUI 2.0

// A control's name misspelt: the runner must fail and say which.
TestCase {
    name: "MisspeltControl"

    Buton {
        text: "OK"
    }

    function test_passes() {
        verify(true)
    }
}
