import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// A text button of the editor's top bar: white bold text on grey, in the
// focus colours while it has the focus; dark grey text on light grey while
// disabled, where white would hardly show.
T.Button {
    id: button

    implicitWidth: Math.max(40, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 24
    leftPadding: 8
    rightPadding: 8

    contentItem: Text {
        text: button.text
        color: button.enabled ? "white" : "#666A75"
        font.bold: true
        font.pixelSize: 12
        font.family: Theme.availableFontName(["Arial", "Helvetica", "Verdana"])
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 4
        color: {
            if (!button.enabled)
                return "#E1E2E6"
            if (button.pressed)
                return button.activeFocus ? Theme.buttonFocusPressedColor : "#838996"
            if (button.hovered)
                return button.activeFocus ? Theme.buttonFocusHoverColor : "#9CA2B0"
            return button.activeFocus ? Theme.buttonFocusColor : "#9198A7"
        }
    }
}
