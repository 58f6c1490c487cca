import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15

// "Print on" of a mark: its sides of a duplex job. Without duplex printing
// the choice means nothing, so it shows "Both Sides", greyed, and leaves the
// mark's stored sides alone.
Item {
    id: side

    property var currentMark: null
    readonly property bool duplex: app.document.model.enableDuplexPrinter

    Layout.fillWidth: true
    implicitHeight: selector.implicitHeight

    // What the selector shows while it may not touch the mark.
    QtObject {
        id: bothSides
        readonly property int printOn: 0
    }

    MarksComboSelector {
        id: selector
        objectName: "printOnSelector"
        width: parent.width
        enabled: side.duplex
        caption: qsTranslate("Marks Panel", "Print on")
        options: [qsTranslate("Marks Panel", "Both Sides"), qsTranslate("Marks Panel", "Fronts Only"),
                  qsTranslate("Marks Panel", "Backs Only")]
        target: side.duplex ? side.currentMark : bothSides
        index: "printOn"
    }

    // A disabled control takes no hover.
    MouseArea {
        id: hover
        objectName: "printOnHover"
        anchors.fill: parent
        visible: !side.duplex
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Controls.ToolTip {
        visible: hover.visible && hover.containsMouse
        delay: 500
        timeout: 5000
        text: qsTranslate("Marks Panel", "Enable duplex printing to use the feature")
    }
}
