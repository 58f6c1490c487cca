import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The update check: asks the update presenter and shows where it stands.
Popup {
    id: updatePopup
    objectName: "updatePopup"

    readonly property var updates: app.updates
    readonly property string status: updates ? updates.status : "unknown"
    readonly property var states: ({
        "unknown": { title: "", button: "" },
        "checking": { title: qsTranslate("Updates", "Checking for Updates"), button: qsTranslate("Updates", "Cancel") },
        "free": { title: qsTranslate("Updates", "Update Found"), button: qsTranslate("Updates", "Yes") },
        "error": { title: qsTranslate("Updates", "Error Checking Updates"), button: qsTranslate("Updates", "Close") },
        "none": { title: qsTranslate("Updates", "You Are Up To Date"), button: qsTranslate("Updates", "OK") }
    })
    readonly property var shown: states[status] || states["unknown"]

    width: 400
    height: 250
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    modal: true
    focus: true
    padding: 8

    background: Rectangle {
        color: "white"
        radius: 8
    }

    component BodyText: Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "#17181A"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Title {
            objectName: "updateTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: updatePopup.shown.title
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 10
                visible: updatePopup.status === "checking"

                ProgressBar {
                    x: 40
                    width: parent.width - 80
                    indeterminate: true
                }
                BodyText {
                    text: qsTranslate("Updates", "Please wait while we check for a newer version")
                }
            }

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 6
                visible: updatePopup.status === "free"

                BodyText {
                    bold: true
                    text: updatePopup.updates ? qsTranslate("Updates", "%1 %2 is available")
                                                .arg(updatePopup.updates.appName).arg(updatePopup.updates.versionNew) : ""
                }
                BodyText {
                    text: updatePopup.updates ? qsTranslate("Updates", "Your version is %1")
                                                .arg(updatePopup.updates.versionCurrent) : ""
                }
                BodyText {
                    text: qsTranslate("Updates", "Would you like to see details of this version?")
                }
            }

            BodyText {
                anchors.centerIn: parent
                width: parent.width
                visible: updatePopup.status === "error"
                text: updatePopup.updates ? updatePopup.updates.error : ""
            }

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 6
                visible: updatePopup.status === "none"

                BodyText {
                    bold: true
                    text: qsTranslate("Updates", "Congratulations!")
                }
                BodyText {
                    text: updatePopup.updates ? qsTranslate("Updates", "You're using the latest version of %1")
                                                .arg(updatePopup.updates.appName) : ""
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 32
            spacing: 10

            Button {
                objectName: "updateLater"
                visible: updatePopup.status === "free"
                text: qsTranslate("Updates", "Later")
                onClicked: {
                    updatePopup.updates.later()
                    updatePopup.close()
                }
            }
            Button {
                objectName: "updateMain"
                highlighted: true
                text: updatePopup.shown.button
                onClicked: {
                    if (updatePopup.status === "free")
                        Qt.openUrlExternally(updatePopup.updates.urlUpdate)
                    updatePopup.close()
                }
            }
        }
    }

    Component.onCompleted: {
        if (updates && updates.status === "unknown")
            updates.startChecking()
    }
    Component.onDestruction: {
        if (updates)
            updates.close()
    }
}
