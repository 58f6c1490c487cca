import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The printer's marks of the job: the list (add, remove, rename, switch on
// and off) and, under it, the editor of the selected mark's kind.
Item {
    id: panel
    objectName: "marksPanel"

    readonly property var marksList: app.document.model.marksList
    readonly property var marks: marksList ? marksList.items : []
    property var currentPanel: null

    readonly property var standardColors: [
        qsTranslate("Marks Panel", "Black"), qsTranslate("Marks Panel", "Registration"),
        qsTranslate("Marks Panel", "Cyan"), qsTranslate("Marks Panel", "Magenta"),
        qsTranslate("Marks Panel", "Yellow")]
    readonly property var standardLocations: [
        qsTranslate("Marks Panel", "Left", "Location"), qsTranslate("Marks Panel", "Top", "Location"),
        qsTranslate("Marks Panel", "Right", "Location"), qsTranslate("Marks Panel", "Bottom", "Location"),
        qsTranslate("Marks Panel", "Centered vertical", "Location"),
        qsTranslate("Marks Panel", "Centered horizontal", "Location")]
    readonly property var standardAlignments: [
        qsTranslate("Marks Panel", "Near"), qsTranslate("Marks Panel", "Center"), qsTranslate("Marks Panel", "Far")]
    readonly property var standardPageLocations: [
        qsTranslate("Marks Panel", "Left", "Page side"), qsTranslate("Marks Panel", "Top", "Page side"),
        qsTranslate("Marks Panel", "Right", "Page side"), qsTranslate("Marks Panel", "Bottom", "Page side")]
    readonly property var colorSets: [
        qsTranslate("Marks Panel", "CMYK"), qsTranslate("Marks Panel", "CMYK + Spot"), qsTranslate("Marks Panel", "Spot")]

    // The placeholders of the text marks, filled in on the imposed sheets;
    // "-" separates the groups.
    readonly property var textPlaceholders: [
        ["{columns}", QT_TRANSLATE_NOOP("Marks Panel", "number of grid columns")],
        ["{rows}", QT_TRANSLATE_NOOP("Marks Panel", "number of grid rows")],
        ["{layout}", QT_TRANSLATE_NOOP("Marks Panel", "selected imposition layout")],
        "-",
        ["{sheet}", QT_TRANSLATE_NOOP("Marks Panel", "current sheet number")],
        ["{sheets}", QT_TRANSLATE_NOOP("Marks Panel", "total number of sheets")],
        ["{physicalSheet}", QT_TRANSLATE_NOOP("Marks Panel", "current physical sheet number")],
        ["{physicalSheets}", QT_TRANSLATE_NOOP("Marks Panel", "total number of physical sheets")],
        ["{pages}", QT_TRANSLATE_NOOP("Marks Panel", "page numbers on the current sheet")],
        ["{npages}", QT_TRANSLATE_NOOP("Marks Panel", "number of non-empty pages on the current sheet")],
        ["{nslots}", QT_TRANSLATE_NOOP("Marks Panel", "number of page slots on the current sheet")],
        ["{copies}", QT_TRANSLATE_NOOP("Marks Panel", "number of page copies, if applicable")],
        "-",
        ["{hgaps}", QT_TRANSLATE_NOOP("Marks Panel", "horizontal grid gaps")],
        ["{vgaps}", QT_TRANSLATE_NOOP("Marks Panel", "vertical grid gaps")],
        "-",
        ["{lmargin}", QT_TRANSLATE_NOOP("Marks Panel", "left margin")],
        ["{rmargin}", QT_TRANSLATE_NOOP("Marks Panel", "right margin")],
        ["{tmargin}", QT_TRANSLATE_NOOP("Marks Panel", "top margin")],
        ["{bmargin}", QT_TRANSLATE_NOOP("Marks Panel", "bottom margin")],
        "-",
        ["{filename}", QT_TRANSLATE_NOOP("Marks Panel", "source file name")],
        ["{filepath}", QT_TRANSLATE_NOOP("Marks Panel", "source file path")],
        "-",
        ["{date}", QT_TRANSLATE_NOOP("Marks Panel", "current date (short format)")],
        ["{longdate}", QT_TRANSLATE_NOOP("Marks Panel", "current date (long format)")],
        ["{time}", QT_TRANSLATE_NOOP("Marks Panel", "current time")],
        "-",
        ["{pagesize}", QT_TRANSLATE_NOOP("Marks Panel", "imposed page dimensions")],
        ["{trimsize}", QT_TRANSLATE_NOOP("Marks Panel", "original page size")],
        "-",
        ["{gridrows}", QT_TRANSLATE_NOOP("Marks Panel", "number of vertical copies of the grid")],
        ["{gridcolumns}", QT_TRANSLATE_NOOP("Marks Panel", "number of horizontal copies of the grid")],
        ["{gridhgap}", QT_TRANSLATE_NOOP("Marks Panel", "horizontal gap between grid copies")],
        ["{gridvgap}", QT_TRANSLATE_NOOP("Marks Panel", "vertical gap between greed copies")],
        "-",
        ["{spot-colors}", QT_TRANSLATE_NOOP("Marks Panel", "list of the document spot colors")],
        "-",
        ["{units}", QT_TRANSLATE_NOOP("Marks Panel", "current units of measurement")]
    ]

    readonly property var editors: ({
        "app::model::ColorBarAutoParameters": "AutoColorBarEditor",
        "app::model::ColorBarParameters": "ColorBarEditor",
        "app::model::CropMarksParameters": "CropMarksEditor",
        "app::model::GapCropMarksParameters": "GapCropMarksEditor",
        "app::model::FoldingMarksParameters": "GapCropMarksEditor",
        "app::model::PerforationMarksParameters": "PerforationMarksEditor",
        "app::model::BullEyeParameters": "BullEyeEditor",
        "app::model::StarTargetParameters": "StarTargetEditor",
        "app::model::TrimLineParameters": "TrimLineEditor",
        "app::model::AngleMarkParameters": "AngleMarkEditor",
        "app::model::CustomTextParameters": "CustomTextEditor",
        "app::model::PlateNamesParameters": "PlateNamesEditor",
        "app::model::BarcodeParameters": "BarcodeEditor",
        "app::model::CustomMarkParameters": "CustomMarkEditor",
        "app::model::CollatingMarksParameters": "CollatingMarksEditor"
    })

    function removeMark(idx) {
        if (idx >= 0 && idx < marks.length)
            marksList.erase(idx)
    }

    function renameMark(idx, name) {
        if (idx >= 0 && idx < marks.length)
            marks[idx].label = name
    }

    function updatePanel() {
        if (currentPanel) {
            // Out of the column at once; the object goes later.
            currentPanel.visible = false
            currentPanel.destroy()
            currentPanel = null
        }
        var row = list.currentIndex
        if (marks.length === 0 || row < 0 || row >= marks.length)
            return
        var mark = marks[row]
        var editor = editors[mark.typeName()]
        if (!editor) {
            console.log("Unknown panel: %1".arg(mark.typeName()))
            return
        }
        var component = Qt.createComponent("Marks/%1.qml".arg(editor))
        currentPanel = component.createObject(editorColumn, { current: mark, panel: panel })
        if (!currentPanel)
            console.warn(component.errorString())
    }

    function showPopupMenu(x, y) {
        var rows = marksList.supportedTypeNames()
        var entries = []
        rows.forEach(function(row) {
            if (row.name === "-") {
                entries.push({ separator: true })
                return
            }
            entries.push({ text: row.name, enabled: row.id !== "", onTriggered: function() {
                panel.marksList.append(row.id)
                Qt.callLater(function() { list.currentIndex = panel.marks.length - 1 })
            } })
        })
        Ui.popupMenu(entries, Qt.point(x, y))
    }

    function getFlag(obj, flag, bitmask) {
        return (obj[flag] & bitmask) !== 0
    }

    function setFlag(obj, flag, bitmask, on) {
        if (getFlag(obj, flag, bitmask) === on)
            return
        obj[flag] = on ? (obj[flag] | bitmask) : (obj[flag] & ~bitmask)
    }

    // Opens under `pt` of `parent`; a chosen placeholder becomes the text of
    // an empty `textElement`, else goes after a blank at its end.
    function showTextPlaceholdersPopup(parent, pt, textElement) {
        var entries = textPlaceholders.map(function(placeholder) {
            if (placeholder === "-")
                return { separator: true }
            return { text: "%1 - %2".arg(placeholder[0]).arg(qsTranslate("Marks Panel", placeholder[1])),
                     onTriggered: function() {
                         textElement.text = textElement.text === "" ? placeholder[0]
                                                                    : textElement.text + " " + placeholder[0]
                         textElement.editingFinished()
                     } }
        })
        Ui.popupMenu(entries, parent.mapToGlobal(pt.x, pt.y))
    }

    onMarksChanged: updatePanel()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelListHeader {
            Layout.fillWidth: true
            Layout.margins: 16
            title: qsTranslate("Marks Panel", "Marks")
            removeEnabled: panel.marks.length > 0 && list.currentIndex >= 0
            onRemoveClicked: panel.removeMark(list.currentIndex)
            onAddClicked: panel.showPopupMenu(screenPos.x, screenPos.y)
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E1E2E6"
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            Layout.margins: 4

            ListView {
                id: list
                objectName: "marksList"
                anchors.fill: parent
                clip: true
                model: panel.marks
                Controls.ScrollBar.vertical: Controls.ScrollBar {}

                delegate: MarksListDelegate {
                    item: modelData
                    rowIndex: index
                    onRenamed: panel.renameMark(index, name)
                    onRemoveRequested: panel.removeMark(index)
                }

                onCurrentIndexChanged: panel.updatePanel()
            }

            // Over the list: a click on its empty part ends a rename with saving.
            MouseArea {
                anchors.fill: parent
                onPressed: {
                    var point = mapToItem(list.contentItem, mouse.x, mouse.y)
                    mouse.accepted = list.indexAt(point.x, point.y) < 0
                }
                onClicked: if (list.currentItem) list.currentItem.finishRename(true)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#e1e2e6"
        }

        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !panel.currentPanel
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: panel.marks.length === 0 ? qsTranslate("Marks Panel", "No marks")
                                           : qsTranslate("Marks Panel", "Nothing selected")
        }

        ScrollingPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !!panel.currentPanel

            ColumnLayout {
                id: editorColumn
                Layout.fillWidth: true
            }
        }
    }

}
