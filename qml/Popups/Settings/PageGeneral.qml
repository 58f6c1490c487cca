import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

ColumnLayout {
    property var settings
    // The stored names; shown in the interface's language.
    readonly property var units: [QT_TRANSLATE_NOOP("Units", "points"), QT_TRANSLATE_NOOP("Units", "mm"),
                                  QT_TRANSLATE_NOOP("Units", "cm"), QT_TRANSLATE_NOOP("Units", "inches")]

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: qsTranslate("Settings", "Units of measurement")
        }
        ComboBox {
            id: measurement
            objectName: "settingsMeasurement"
            Layout.preferredWidth: 150
            model: units.map(function(unit) { return qsTranslate("Units", unit) })
            onActivated: settings.set("measurement", units[index])
        }
    }

    CheckBox {
        objectName: "settingsDeveloperMode"
        visible: app.isDebug
        text: qsTranslate("Settings", "Show developer options (requires restart)")
        onToggled: settings.set("DeveloperMode", checked)
        Component.onCompleted: {
            if (app.isDebug)
                checked = settings.getBool("DeveloperMode", false)
        }
    }

    Component.onCompleted: {
        // Unstored, the unit shown is the one every field works in.
        measurement.currentIndex = Math.max(0, units.indexOf(settings.get("measurement", app.settings.Measurement)))
    }
}
