import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

ColumnLayout {
    property var settings
    readonly property bool beta: app.about.betaVersion

    spacing: 12

    CheckBox {
        id: notify
        objectName: "settingsNotify"
        Layout.topMargin: 4
        text: qsTranslate("Settings", "Notify about updates")
        onToggled: settings.set("CheckForUpdates", checked)
    }

    CheckBox {
        id: betas
        objectName: "settingsBetas"
        text: qsTranslate("Settings", "Including beta versions")
        enabled: notify.checked && !beta
        onToggled: {
            if (!beta)
                settings.set("CheckForUpdatesIncludingBetas", checked)
        }
    }

    Component.onCompleted: {
        notify.checked = settings.getBool("CheckForUpdates", true)
        betas.checked = beta || settings.getBool("CheckForUpdatesIncludingBetas", false)
    }
}
