import QtQuick 2.15
import QtTest 1.2

// The headless set-up at work: a shown window, mouse and keyboard input.
TestCase {
    name: "Sample"
    width: 200
    height: 100
    visible: true
    when: windowShown

    Rectangle {
        id: box
        property int clicks: 0
        width: 40
        height: 20
        color: "#3a7bd5"
        MouseArea {
            anchors.fill: parent
            onClicked: box.clicks++
        }
    }

    TextInput {
        id: input
        y: 40
        width: 100
        height: 20
    }

    function test_clicksReachTheScene() {
        mouseClick(box)
        compare(box.clicks, 1)
    }

    function test_keysReachTheFocusedItem() {
        input.forceActiveFocus()
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_2)
        compare(input.text, "42")
    }
}
