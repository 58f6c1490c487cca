import QtQuick 2.15
import LumbrixUI 2.1
import LumbrixUI.Composite 2.2

// Every control of the library, as a settings panel and a dialog use them.
Rectangle {
    width: 580
    height: 460
    color: "white"

    Column {
        id: panel
        x: 16
        y: 16
        width: 250
        spacing: 12

        Title { text: "Layout"; width: parent.width }
        LabelComboBox {
            width: parent.width
            title: "Booklet type"
            model: ["2-up", "4-up", "8-up", "16-up", "32-up"]
            currentIndex: 1
        }
        CheckBox { text: "Right to left"; checked: true; width: parent.width }
        CheckBox { text: "Move fillers to the middle of the signature"; width: parent.width }
        CheckBox { text: "Add extra pages"; enabled: false; width: parent.width }
        Title { text: "Signatures"; width: parent.width }
        LabelNumericField {
            width: parent.width
            title: "Signature size"
            units: "sheets"
            precision: 0
            value: 4
        }
        LabelNumericField {
            width: parent.width
            title: "Scale"
            units: "%"
            scale: 100
            value: 0.975
        }
        Label { text: "Flipping rules"; color: Theme.labelColor }
        TextField { width: parent.width; placeholderText: "0 1 0 1" }
        TextField { width: parent.width; text: "1 0 1 0" }
        TextArea { width: parent.width; height: 52; placeholderText: "Example: 4* 3* 1 2"; wrapMode: TextEdit.Wrap }
    }

    Column {
        x: 298
        y: 16
        width: 266
        spacing: 12

        Title { text: "Generating imposed document"; width: parent.width }
        ProgressBar { width: parent.width; value: 0.4 }
        ProgressBar { width: parent.width; indeterminate: true }
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: "Preset files live in the <a href=\"presets\">presets folder</a>."
        }
        Label { text: "Bold note"; bold: true }
        Row {
            spacing: 8
            Button { text: "Reset Layout" }
            Button { text: "Close" }
            Button { text: "Apply Preset"; highlighted: true }
        }
        Button { text: "Disabled"; enabled: false }
        Row {
            spacing: 8
            Label { text: "Use page"; anchors.verticalCenter: parent.verticalCenter; color: Theme.labelColor }
            NumericField { width: 80; precision: 0; value: -2 }
            ComboBox { width: 110; model: ["Fronts", "Backs"] }
        }
        Row {
            spacing: 8
            Label { text: "Output file suffix"; anchors.verticalCenter: parent.verticalCenter }
            TextField { width: 150; flat: true; text: "_Imposed" }
        }
        Rectangle {
            width: parent.width
            height: 24
            radius: 4
            color: Theme.selectionColor
            Row {
                x: 12
                ClassicCheckBox { checked: true; inverted: true }
                Label {
                    text: "Selected row"
                    color: Theme.selectedTextColor
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Row {
            x: 12
            ClassicCheckBox { checked: true }
            ClassicCheckBox {}
            Label { text: "Plain rows"; anchors.verticalCenter: parent.verticalCenter }
        }
        LabelComboBox {
            width: parent.width
            title: "Horizontal content alignment"
            model: ["Left", "Center", "Right", "Minimal sheet"]
            enabled: false
        }
    }
}
