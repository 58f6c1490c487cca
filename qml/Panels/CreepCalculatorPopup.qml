import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1
import "../Popups"

// Works out the booklet's page shifts from the paper's thickness and the
// pages of one signature; Apply stores them with the figures behind them as
// one undo step.
Popup {
    id: calculator
    objectName: "creepCalculatorPopup"

    readonly property var job: app.document.model

    // Read once, on opening.
    property string units: "??"
    // The job's thickest paper, in `units`.
    property real thicknessMaximum: 0
    readonly property int precision: 4
    property int pagesPerSignature: 0
    property real paperThickness: 0
    property real creepScale: 1
    // 0: the outer pages shift most, 1: the inner ones.
    property int mode: 0

    // Each fold of the signature adds the paper's thickness once; a signature
    // of one sheet, or none read, has nothing to make up for.
    readonly property real totalCreep: paperThickness * Math.max(0, pagesPerSignature / 4 - 1) * creepScale
    readonly property real innerCreep: mode === 1 ? -totalCreep : 0
    readonly property real outerCreep: mode === 0 ? totalCreep : 0

    width: 400
    height: 350
    x: (parent.width - width) / 2
    y: title.frameTop(height, parent.height)
    modal: true
    focus: true
    padding: 0

    background: Rectangle {
        color: "white"
        radius: 8
    }

    component ReadOnlyRow: RowLayout {
        property alias caption: captionLabel.text
        property alias value: valueLabel.text

        Layout.fillWidth: true
        spacing: 6

        Label {
            id: captionLabel
            Layout.fillWidth: true
            color: "#9198A7"
        }

        Label {
            id: valueLabel
        }
    }

    function describe(length) {
        return "%1 %2".arg(length.toFixed(precision)).arg(units)
    }

    function commit() {
        var inside = app.createProvider(job, "bookletShiftInsidePages")
        var outside = app.createProvider(job, "bookletShiftOutsidePages")
        var thickness = app.createProvider(job, "paperThickness")
        app.transaction(function() {
            inside.value = innerCreep
            outside.value = outerCreep
            thickness.value = paperThickness
            job.bookletCreepCalculatorScale = creepScale
            job.bookletCreepCalculatorMode = mode
        })
        close()
    }

    Component.onCompleted: {
        var thickness = app.createProvider(job, "paperThickness")
        units = thickness.units
        thicknessMaximum = thickness.maxBound
        paperThickness = thickness.value
        pagesPerSignature = app.pagesPerBookletSignature()
        creepScale = job.bookletCreepCalculatorScale
        mode = job.bookletCreepCalculatorMode
    }

    contentItem: Item {
        Keys.onReturnPressed: calculator.commit()
        Keys.onEnterPressed: calculator.commit()

        PopupTitle {
            id: title
            y: -35 - height
            text: qsTranslate("Creep Calculator Popup", "Page Creep Calculator")
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 16
                spacing: 16

                LabelNumericField {
                    objectName: "paperThickness"
                    Layout.fillWidth: true
                    focus: true
                    title: qsTranslate("Creep Calculator Popup", "Paper thickness")
                    units: calculator.units
                    precision: calculator.precision
                    from: 0.0001
                    to: calculator.thicknessMaximum
                    step: 0.01
                    syncSource: calculator
                    syncProperty: "paperThickness"
                }

                LabelNumericField {
                    objectName: "creepScale"
                    Layout.fillWidth: true
                    title: qsTranslate("Creep Calculator Popup", "Scale")
                    units: "%"
                    scale: 100
                    precision: 2
                    step: 1
                    from: 50
                    to: 500
                    syncSource: calculator
                    syncProperty: "creepScale"
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("Creep Calculator Popup", "Most shifted pages")
                        color: Theme.labelColor
                        wrapMode: Text.WordWrap
                    }

                    ComboBox {
                        objectName: "creepCalculatorMode"
                        Layout.preferredWidth: 150
                        model: [qsTranslate("Creep Calculator Popup", "Outer"), qsTranslate("Creep Calculator Popup", "Inner")]
                        syncSource: calculator
                        syncProperty: "mode"
                    }
                }

                ReadOnlyRow {
                    objectName: "pagesInSignature"
                    Layout.topMargin: 16
                    caption: qsTranslate("Creep Calculator Popup", "Number of pages in signature")
                    value: calculator.pagesPerSignature
                }

                ReadOnlyRow {
                    objectName: "totalCreep"
                    caption: qsTranslate("Creep Calculator Popup", "Total creep")
                    value: calculator.describe(calculator.totalCreep)
                }

                ReadOnlyRow {
                    objectName: "outerCreep"
                    caption: qsTranslate("Creep Calculator Popup", "Outer creep")
                    value: calculator.describe(calculator.outerCreep)
                }

                ReadOnlyRow {
                    objectName: "innerCreep"
                    caption: qsTranslate("Creep Calculator Popup", "Inner creep")
                    value: calculator.describe(calculator.innerCreep)
                }

                Item {
                    Layout.fillHeight: true
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: "#E1E2E6"
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.margins: 16
                spacing: 8

                Button {
                    objectName: "creepApply"
                    text: qsTranslate("Creep Calculator Popup", "Apply")
                    highlighted: true
                    onClicked: calculator.commit()
                }

                Button {
                    objectName: "creepCancel"
                    text: qsTranslate("Creep Calculator Popup", "Cancel")
                    onClicked: calculator.close()
                }
            }
        }
    }
}
