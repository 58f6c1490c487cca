import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The layout tab: the job's layout and the parameters of the one chosen.
ScrollingPanel {
    id: layoutPanel
    objectName: "layoutPanel"

    // In the order of the layout's values.
    readonly property var parameterPanels: ["LayoutPanel_NUp.qml", "LayoutPanel_StepAndRepeat.qml",
        "LayoutPanel_CutStack.qml", "LayoutPanel_Booklet.qml", "LayoutPanel_Shuffle.qml", "LayoutPanel_DutchCut.qml"]

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Layout Panel", "Layout")
    }

    ComboBox {
        objectName: "layoutType"
        Layout.fillWidth: true
        model: [qsTranslate("Layout Panel", "N-Up"), qsTranslate("Layout Panel", "Step & Repeat"),
                qsTranslate("Layout Panel", "Cut Stack"), qsTranslate("Layout Panel", "Booklet"),
                qsTranslate("Layout Panel", "Shuffle"), qsTranslate("Layout Panel", "Dutch Cut")]
        syncSource: app.document.model
        syncProperty: "layoutType"
    }

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Layout Panel", "Parameters")
    }

    Loader {
        objectName: "layoutParameters"
        Layout.fillWidth: true
        source: layoutPanel.parameterPanels[app.document.model.layoutType] || ""
    }

    Item {
        Layout.preferredHeight: 16
    }
}
