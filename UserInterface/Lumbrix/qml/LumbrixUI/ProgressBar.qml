import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// Progress from `from` (0) to `to` (1); while indeterminate a block runs
// along the bar.
T.ProgressBar {
    id: control

    implicitWidth: 200
    implicitHeight: 8

    background: Rectangle {
        radius: height / 2
        color: "#E1E2E6"
    }

    contentItem: Item {
        clip: true

        Rectangle {
            visible: !control.indeterminate
            width: control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.selectionColor
        }

        Rectangle {
            id: runner
            visible: control.indeterminate
            width: parent.width / 4
            height: parent.height
            radius: height / 2
            color: Theme.selectionColor

            NumberAnimation on x {
                running: control.indeterminate && control.visible
                from: -runner.width
                to: runner.parent.width
                duration: 1200
                loops: Animation.Infinite
            }
        }
    }
}
