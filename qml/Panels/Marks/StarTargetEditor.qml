import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
    MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Top left"); bits: panel; mark: current; bit: 1 }
    MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Top right"); bits: panel; mark: current; bit: 2 }
    MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Bottom left"); bits: panel; mark: current; bit: 4 }
    MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Bottom right"); bits: panel; mark: current; bit: 8 }
    MarksPrintOnSelector { currentMark: current }
    MarksComboImage {
        enabled: current.mask !== 0
        caption: qsTranslate("Marks Panel", "Image")
        images: app.starTargetImages.items
        image: current.image
        onImageSelected: if (current.image !== name) current.image = name
    }
    MarkUnitField { enabled: current.mask !== 0; title: qsTranslate("Marks Panel", "Distance"); mark: current; key: "distance" }
    MarkUnitField {
        enabled: current.mask !== 0
        title: qsTranslate("Marks Panel", "Scale")
        units: "%"
        mark: current
        key: "scale"
        options: ({ scale: 100, precision: 1 })
    }
    LinkLabel {
        text: qsTranslate("Marks Panel", "Open star targets folder")
        onLinkClicked: Qt.openUrlExternally(app.resourcesFolderUrl + "/Star Targets/")
    }
}
