import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

ColumnLayout {
    property var settings

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: qsTranslate("Settings", "Output file prefix")
        }
        TextField {
            objectName: "settingsPrefix"
            Layout.preferredWidth: 150
            flat: true
            placeholderText: qsTranslate("Settings", "prefix")
            text: settings.get("OutputFile/OutputFilePrefix", "")
            onAccepted: settings.set("OutputFile/OutputFilePrefix", text)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: qsTranslate("Settings", "Output file suffix")
        }
        TextField {
            objectName: "settingsSuffix"
            Layout.preferredWidth: 150
            flat: true
            placeholderText: qsTranslate("Settings", "suffix")
            text: settings.get("OutputFile/OutputFileSuffix", "_Imposed")
            onAccepted: settings.set("OutputFile/OutputFileSuffix", text)
        }
    }

    CheckBox {
        objectName: "settingsPreflight"
        text: qsTranslate("Settings", "Run preflight on imposition")
        checked: settings.getBool("RunPreflightOnImposition", true)
        onToggled: settings.set("RunPreflightOnImposition", checked)
    }

    Label {
        Layout.topMargin: 4
        text: qsTranslate("Settings", "Output folder for imposed files")
    }

    TextField {
        objectName: "settingsImposedFolder"
        Layout.fillWidth: true
        Layout.leftMargin: -8
        Layout.topMargin: -12
        placeholderText: qsTranslate("Settings", "Absolute path to the folder for imposed files")
        text: settings.get("ImposedFolderPath", "")
        onAccepted: settings.set("ImposedFolderPath", text)
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: -12
        font.pixelSize: 11
        color: "#C8CACF"
        wrapMode: Text.WordWrap
        text: qsTranslate("Settings", "Specify the folder path here that you want to use for all the imposed files. Leave empty to use the last used folder instead.")
    }
}
