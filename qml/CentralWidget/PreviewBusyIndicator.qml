import QtQuick 2.15
import QtQuick.Controls 2.15

// Eight dots going round while a sheet's picture is on its way.
BusyIndicator {
    id: indicator

    contentItem: Item {
        implicitWidth: 64
        implicitHeight: 64
        opacity: indicator.running ? 1 : 0

        Behavior on opacity {
            OpacityAnimator { duration: 250 }
        }

        RotationAnimator on rotation {
            running: indicator.visible && indicator.running
            from: 0
            to: 360
            loops: Animation.Infinite
            duration: 1000
        }

        Repeater {
            model: 8

            Rectangle {
                x: (parent.width - width) / 2
                y: 5
                width: 10
                height: 10
                radius: 5
                color: "black"
                opacity: 0.2
                transform: Rotation {
                    origin.x: 5
                    origin.y: 32 - 5
                    angle: index / 8 * 360
                }
            }
        }
    }
}
