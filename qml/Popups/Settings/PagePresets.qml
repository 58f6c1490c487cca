import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

ColumnLayout {
    property var settings
    // The empty entry first: no start-up preset.
    readonly property var names: [""].concat(app.presets.list.map(function(preset) { return preset.name }))

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: qsTranslate("Settings", "Startup preset")
        }
        ComboBox {
            id: startupPreset
            objectName: "settingsStartupPreset"
            Layout.preferredWidth: 150
            model: names
            onActivated: settings.set("StartupPreset", names[index])
        }
    }

    Label {
        Layout.topMargin: 4
        text: qsTranslate("Settings", "Presets folder path")
    }

    TextField {
        objectName: "settingsPresetsFolder"
        Layout.fillWidth: true
        Layout.leftMargin: -8
        Layout.topMargin: -12
        placeholderText: qsTranslate("Settings", "Absolute path to the presets folder")
        text: settings.get("PresetsFolderPath", "")
        onAccepted: settings.set("PresetsFolderPath", text)
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: -12
        font.pixelSize: 11
        color: "#C8CACF"
        wrapMode: Text.WordWrap
        text: qsTranslate("Settings", "Use absolute path or keep empty to use the default folder. Requires restart.")
    }

    Component.onCompleted: {
        // A preset that is gone shows, and keeps, the empty entry.
        var index = names.indexOf(settings.get("StartupPreset", ""))
        startupPreset.currentIndex = Math.max(0, index)
        settings.set("StartupPreset", names[startupPreset.currentIndex])
    }
}
