import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The bar above the preview: rows per sheet, zoom, preflight, export and the
// tabs of the right pane.
Rectangle {
    id: toolbar
    height: 64
    color: "#F2F3F6"

    property bool duplex: false

    signal generate()
    signal zoomed(string how)
    signal errors()

    function syncTabs() {
        var tabs = [tabInput, tabLayout, tabSheet, tabMarks]
        for (var i = 0; i < tabs.length; ++i)
            tabs[i].active = app.toolbar.currentTab === i
    }

    Component.onCompleted: syncTabs()

    Connections {
        target: app.toolbar
        function onCurrentTabChanged() { toolbar.syncTabs() }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#c8cace"
    }

    RowLayout {
        objectName: "topPanel"
        anchors.fill: parent
        anchors.leftMargin: 24
        spacing: 16

        ToolbarOnOffImageButton {
            objectName: "twoPagesButton"
            tooltip: qsTranslate("Main Window", "Display two pages in row")
            imageOn: "../images/pages-2-on.png"
            imageHover: "../images/pages-2-hover.png"
            imageOff: "../images/pages-2-off.png"
            active: toolbar.duplex
            onActivated: toolbar.duplex = true
        }

        ToolbarOnOffImageButton {
            objectName: "onePageButton"
            tooltip: qsTranslate("Main Window", "Display one page in row")
            imageOn: "../images/pages-1-on.png"
            imageHover: "../images/pages-1-hover.png"
            imageOff: "../images/pages-1-off.png"
            active: !toolbar.duplex
            onActivated: toolbar.duplex = false
        }

        Item { Layout.fillWidth: true }

        ToolbarZoomButton {
            name: "minus"
            tooltip: qsTranslate("Main Window", "Zoom Out")
            onClicked: toolbar.zoomed("down")
        }

        ToolbarZoomButton {
            name: "plus"
            tooltip: qsTranslate("Main Window", "Zoom In")
            onClicked: toolbar.zoomed("up")
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 24
            color: "#C8CACF"
        }

        ToolbarZoomButton {
            name: "width"
            tooltip: qsTranslate("Main Window", "Zoom to width")
            onClicked: toolbar.zoomed("width")
        }

        ToolbarZoomButton {
            name: "page"
            tooltip: qsTranslate("Main Window", "Zoom to page")
            onClicked: toolbar.zoomed("page")
        }

        ToolbarZoomButton {
            name: "actual"
            tooltip: qsTranslate("Main Window", "Zoom to actual size")
            onClicked: toolbar.zoomed("actual")
        }

        Item { Layout.fillWidth: true }

        ToolbarErrorButton {
            objectName: "errorButton"
            // Warnings and errors; a running check is no reason.
            visible: app.preflightDashboard.status > 1
            onClicked: toolbar.errors()
        }

        Button {
            objectName: "generatePDFButton"
            Layout.rightMargin: 8
            text: qsTranslate("Main Window", "Generate PDF")
            onClicked: toolbar.generate()
        }

        Rectangle {
            Layout.preferredWidth: 251
            Layout.fillHeight: true
            Layout.bottomMargin: 1
            color: "white"

            Rectangle {
                width: 1
                height: parent.height
                color: "#C8CACF"
            }

            Row {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8

                ToolbarTabButton {
                    id: tabInput
                    objectName: "tabInput"
                    imageOff: "../images/tab-source-off.png"
                    imageOn: "../images/tab-source-on.png"
                    onActivated: app.toolbar.currentTab = 0
                }
                ToolbarTabButton {
                    id: tabLayout
                    objectName: "tabLayout"
                    imageOff: "../images/tab-layout-off.png"
                    imageOn: "../images/tab-layout-on.png"
                    onActivated: app.toolbar.currentTab = 1
                }
                ToolbarTabButton {
                    id: tabSheet
                    objectName: "tabSheet"
                    imageOff: "../images/tab-sheet-off.png"
                    imageOn: "../images/tab-sheet-on.png"
                    onActivated: app.toolbar.currentTab = 2
                }
                ToolbarTabButton {
                    id: tabMarks
                    objectName: "tabMarks"
                    imageOff: "../images/tab-marks-off.png"
                    imageOn: "../images/tab-marks-on.png"
                    onActivated: app.toolbar.currentTab = 3
                }
            }
        }
    }
}
