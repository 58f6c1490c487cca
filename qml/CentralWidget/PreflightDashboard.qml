import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import "../Popups"

// The results of the preflight checks, live. As the gate before an export it
// offers to go on with the export or to stop.
Popup {
    id: preflightPopup
    objectName: "preflightPopup"

    property bool beforeImposition: false
    // Whose runImposition() continues the export; the gate role only.
    property var centralWidget: null

    readonly property var dashboard: app.preflightDashboard
    readonly property bool showBanner: beforeImposition && dashboard.status > 1

    width: 600
    height: Math.min(parent.height * 0.8, title.tallestFrame(parent.height))
    x: (parent.width - width) / 2
    y: title.frameTop(height, parent.height)
    modal: true
    focus: true
    padding: 0

    background: Rectangle {
        color: "white"
        radius: 8
    }

    // Deferred, so that what the export asks for queues behind this popup.
    function proceed() {
        var widget = centralWidget
        Qt.callLater(function() { widget.runImposition() })
        close()
    }

    PopupTitle {
        id: title
        y: -35 - height
        clearOf: preflightPopup.parent.topBarHeight
        text: qsTranslate("Preflight", "Preflight Results")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        focus: true

        Keys.onReturnPressed: {
            if (preflightPopup.beforeImposition)
                preflightPopup.proceed()
        }
        Keys.onEnterPressed: {
            if (preflightPopup.beforeImposition)
                preflightPopup.proceed()
        }

        Rectangle {
            objectName: "preflightBanner"
            readonly property color tone: "#FFCC00"
            Layout.fillWidth: true
            // Taller where the words need more lines.
            Layout.preferredHeight: Math.max(60, bannerText.implicitHeight + 32)
            visible: preflightPopup.showBanner
            color: tone
            radius: 8

            // Square lower corners under the rounded upper ones.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.tone
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.darker(parent.tone, 1.2)
            }

            Label {
                id: bannerText
                anchors.fill: parent
                anchors.margins: 16
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                bold: true
                color: "black"
                text: qsTranslate("Preflight", "Folvane detected issues with the document you are trying to impose. Please read below and decide on the further steps.")
            }
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: preflightPopup.showBanner ? 0 : 8
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            contentWidth: availableWidth
            contentHeight: cards.implicitHeight

            // 8 px above and below each card.
            Column {
                id: cards
                width: scroll.availableWidth
                topPadding: 8
                bottomPadding: 8
                spacing: 16

                Repeater {
                    model: preflightPopup.dashboard.indicators

                    PreflightIndicator {
                        objectName: "preflightIndicator" + index
                        x: 16
                        width: cards.width - 32
                        name: modelData.name
                        description: modelData.description
                        link: modelData.link
                        status: modelData.status
                        details: modelData.details
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E1E2E6"
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: bar.implicitHeight + 32
            color: "#F2F3F6"
            radius: 8

            // Square upper corners over the rounded lower ones.
            Rectangle {
                width: parent.width
                height: parent.radius
                color: parent.color
            }

            RowLayout {
                id: bar
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8

                Button {
                    objectName: "preflightHelp"
                    Layout.preferredWidth: 80
                    text: qsTranslate("Preflight", "Help")
                    onClicked: Qt.openUrlExternally(app.websiteUrl("/folvane/tutorials/basics/preflight/"))
                }

                Item { Layout.fillWidth: true }

                Button {
                    objectName: "preflightClose"
                    visible: !preflightPopup.beforeImposition
                    text: qsTranslate("Preflight", "Close")
                    onClicked: preflightPopup.close()
                }

                Button {
                    objectName: "preflightCancel"
                    visible: preflightPopup.beforeImposition
                    text: qsTranslate("Preflight", "Cancel")
                    onClicked: preflightPopup.close()
                }

                Button {
                    objectName: "preflightContinue"
                    visible: preflightPopup.beforeImposition
                    highlighted: true
                    text: preflightPopup.dashboard.status === 0 ? qsTranslate("Preflight", "Continue")
                                                                : qsTranslate("Preflight", "Continue Anyway")
                    onClicked: preflightPopup.proceed()
                }
            }
        }
    }
}
