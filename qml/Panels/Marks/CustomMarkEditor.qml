import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    id: customMarkEditor

    // The selector offers the quarter turns; a stored angle between
    // them shows as the first and stays until another is chosen.
    readonly property var standardAngles: [0, 90, 180, 270]
    property int angleIndex: 0

    function angleIndexOf(angle) {
        for (var i = 0; i < standardAngles.length; ++i) {
            if (Math.abs(angle - standardAngles[i]) < 0.01)
                return i
        }
        return 0
    }

    // The flag shown while it does not apply.
    QtObject {
        id: flipOff
        readonly property bool flipOnBacks: false
    }

    Component.onCompleted: angleIndex = angleIndexOf(current.angle)
    onAngleIndexChanged: {
        if (current.angle !== standardAngles[angleIndex])
            current.angle = standardAngles[angleIndex]
    }

    Connections {
        target: customMarkEditor.current
        function onAngleChanged() {
            customMarkEditor.angleIndex = customMarkEditor.angleIndexOf(customMarkEditor.current.angle)
        }
    }

    MarkCheckBox { text: qsTranslate("Marks Panel", "Place under pages"); syncSource: current; syncProperty: "beforePages" }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Multiple pages mark"); syncSource: current; syncProperty: "multipageMark" }
    MarkCheckBox {
        text: qsTranslate("Marks Panel", "Flip on backs in duplex mode")
        enabled: !current.relativeToContent
        syncSource: current.relativeToContent ? flipOff : current
        syncProperty: "flipOnBacks"
    }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
    MarksPrintOnSelector { currentMark: current }
    MarksComboSelector {
        caption: qsTranslate("Marks Panel", "Angle")
        options: ["0°", "90°", "180°", "-90°"]
        target: customMarkEditor
        index: "angleIndex"
    }
    MarksComboImage {
        caption: qsTranslate("Marks Panel", "Image")
        images: app.customMarkImages.items
        image: current.image
        onImageSelected: if (current.image !== name) current.image = name
    }
    MarkUnitField {
        title: qsTranslate("Marks Panel", "Scale")
        units: "%"
        mark: current
        key: "scale"
        options: ({ scale: 100, precision: 1 })
    }
    MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
    LinkLabel {
        text: qsTranslate("Marks Panel", "Open custom marks folder")
        onLinkClicked: Qt.openUrlExternally(app.resourcesFolderUrl + "/Custom Marks/")
    }
}
