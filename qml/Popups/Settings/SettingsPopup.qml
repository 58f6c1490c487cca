import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

// The program's settings. The pages write into the cache only; OK stores
// everything they showed, Cancel nothing.
Popup {
    id: settingsPopup
    objectName: "settingsPopup"

    width: 600
    height: Math.min(parent.height - 200, title.tallestFrame(parent.height))
    x: (parent.width - width) / 2
    y: title.frameTop(height, parent.height)
    modal: true
    focus: true
    padding: 0

    background: Rectangle {
        color: "white"
        radius: 8
    }

    QtObject {
        id: cache

        property var values: ({})

        function get(name, def) {
            if (!values.hasOwnProperty(name))
                values[name] = app.settings.get(name, def)
            return values[name]
        }
        // The store gives stored flags back as the texts "true" and "false".
        function getBool(name, def) {
            var value = get(name, def)
            return value === true || value === "true"
        }
        function set(name, val) {
            values[name] = val
        }
        function commit() {
            for (var name in values)
                app.settings.set(name, values[name])
        }
    }

    readonly property var pages: {
        var list = [
            { title: qsTranslate("Settings", "General"), file: "PageGeneral.qml" },
            { title: qsTranslate("Settings", "Saving"), file: "PageSaving.qml" },
            { title: qsTranslate("Settings", "Presets"), file: "PagePresets.qml" }
        ]
        if (Qt.platform.os === "windows")
            list.push({ title: qsTranslate("Settings", "Graphics"), file: "PageOpenGL.qml" })
        list.push({ title: qsTranslate("Settings", "Updates"), file: "PageUpdateChecker.qml" })
        return list
    }

    PopupTitle {
        id: title
        y: -35 - height
        clearOf: settingsPopup.parent.topBarHeight
        text: qsTranslate("Settings", "Folvane Settings")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            objectName: "settingsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            // A flickable of its own: the scroll view does not pass a content
            // height that grows later on to the one it would make, which leaves
            // the last page out of reach once the pages' texts wrap.
            Flickable {
                contentWidth: width
                contentHeight: grid.height
                boundsBehavior: Flickable.StopAtBounds

                GridLayout {
                    id: grid
                    x: 24
                    width: parent.width - 48
                    columns: 2
                    rowSpacing: 0
                    columnSpacing: 16
                    flow: GridLayout.TopToBottom
                    rows: settingsPopup.pages.length

                    Repeater {
                        model: settingsPopup.pages
                        Label {
                            Layout.preferredWidth: 156
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                            Layout.topMargin: 32
                            // Over a second line where the title is longer than its column.
                            wrapMode: Text.WordWrap
                            text: modelData.title
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }
                    }

                    Repeater {
                        model: settingsPopup.pages
                        Loader {
                            Layout.fillWidth: true
                            Layout.topMargin: 32
                            Layout.bottomMargin: 32
                            // The cache is there before the page reads its start values.
                            Component.onCompleted: setSource(modelData.file, { settings: cache })
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: "#E1E2E5"
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 24
            Layout.preferredHeight: 32
            spacing: 8

            Button {
                objectName: "settingsOk"
                Layout.preferredWidth: 96
                text: qsTranslate("Settings", "OK")
                highlighted: true
                onClicked: {
                    cache.commit()
                    settingsPopup.close()
                }
            }
            Button {
                objectName: "settingsCancel"
                Layout.preferredWidth: 96
                text: qsTranslate("Settings", "Cancel")
                onClicked: settingsPopup.close()
            }
        }
    }
}
