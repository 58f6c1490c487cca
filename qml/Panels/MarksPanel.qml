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
        "app::model::ColorBarAutoParameters": autoColorBar,
        "app::model::ColorBarParameters": colorBar,
        "app::model::CropMarksParameters": cropMarks,
        "app::model::GapCropMarksParameters": gapCropMarks,
        "app::model::FoldingMarksParameters": gapCropMarks,
        "app::model::PerforationMarksParameters": perforationMarks,
        "app::model::BullEyeParameters": bullEye,
        "app::model::StarTargetParameters": starTarget,
        "app::model::TrimLineParameters": trimLine,
        "app::model::AngleMarkParameters": angleMark,
        "app::model::CustomTextParameters": customText,
        "app::model::PlateNamesParameters": plateNames,
        "app::model::BarcodeParameters": barcode,
        "app::model::CustomMarkParameters": customMark,
        "app::model::CollatingMarksParameters": collatingMarks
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
        currentPanel = editor.createObject(editorColumn, { current: mark })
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

    Component {
        id: autoColorBar

        MarkEditor {
            MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
            MarksPrintOnSelector { currentMark: current }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Tiled"); syncSource: current; syncProperty: "tiled" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Colors"); options: panel.colorSets; target: current; index: "colorsToUse" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Spacing"); mark: current; key: "spacing" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Size"); mark: current; key: "size" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
        }
    }

    Component {
        id: colorBar

        MarkEditor {
            MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
            MarksPrintOnSelector { currentMark: current }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Tiled"); syncSource: current; syncProperty: "tiled" }
            MarksComboImage {
                caption: qsTranslate("Marks Panel", "Image")
                images: app.colorBarImages.items
                image: current.image
                onImageSelected: if (current.image !== name) current.image = name
            }
            MarkUnitField { title: qsTranslate("Marks Panel", "Size"); mark: current; key: "size" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
            LinkLabel {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                Layout.bottomMargin: 16
                text: qsTranslate("Marks Panel", "Open color bars folder")
                onLinkClicked: Qt.openUrlExternally(app.resourcesFolderUrl + "/Color Bars/")
            }
        }
    }

    Component {
        id: cropMarks

        MarkEditor {
            MarkUnitField { title: qsTranslate("Marks Panel", "Margin"); mark: current; key: "margin" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Length"); mark: current; key: "length" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Inverted"); syncSource: current; syncProperty: "inverted" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Offset"); mark: current; key: "offset" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
            MarksPrintOnSelector { currentMark: current }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Skip empty pages"); syncSource: current; syncProperty: "skipEmptyPages" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Outside marks only"); syncSource: current; syncProperty: "outsideOnly" }
        }
    }

    // Gap crop marks and folding marks are edited alike.
    Component {
        id: gapCropMarks

        MarkEditor {
            MarkUnitField { title: qsTranslate("Marks Panel", "Margin"); mark: current; key: "margin" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Length"); mark: current; key: "length" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
            MarksPrintOnSelector { currentMark: current }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Outside marks only"); syncSource: current; syncProperty: "outsideOnly" }
        }
    }

    Component {
        id: perforationMarks

        MarkEditor {
            id: perforationEditor
            property var intervals: app.createProvider(current, "intervals")

            MarksComboSelector { caption: qsTranslate("Marks Panel", "Along"); options: panel.standardPageLocations; target: current; index: "side" }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label { Layout.fillWidth: true; text: qsTranslate("Marks Panel", "Intervals") }
                TextField {
                    Layout.preferredWidth: 150
                    placeholderText: qsTranslate("Marks Panel", "Type interval(s) here")
                    syncSource: perforationEditor.intervals
                    syncProperty: "value"
                }
            }
            MarkUnitField { title: qsTranslate("Marks Panel", "Margin"); mark: current; key: "margin" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Length"); mark: current; key: "length" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
            MarksPrintOnSelector { currentMark: current }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Outside marks only"); syncSource: current; syncProperty: "outsideOnly" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Use dashed lines"); syncSource: current; syncProperty: "dashedLine" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Flip on backs in duplex mode"); syncSource: current; syncProperty: "flipOnBacks" }
        }
    }

    Component {
        id: bullEye

        MarkEditor {
            MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
            MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Corners"); bits: panel; mark: current; bit: 1 }
            MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Center"); bits: panel; mark: current; bit: 2 }
            MarksPrintOnSelector { currentMark: current }
            MarksComboImage {
                enabled: current.mask !== 0
                caption: qsTranslate("Marks Panel", "Image")
                images: app.bullEyeImages.items
                image: current.image
                onImageSelected: if (current.image !== name) current.image = name
            }
            MarkUnitField { enabled: current.mask !== 0; title: qsTranslate("Marks Panel", "Distance"); mark: current; key: "distance" }
            MarkUnitField {
                enabled: current.mask !== 0
                title: qsTranslate("Marks Panel", "Scale")
                units: "%"
                mark: current
                key: "scale"
                options: ({ scale: 100, precision: 1 })
            }
            LinkLabel {
                text: qsTranslate("Marks Panel", "Open bull eyes folder")
                onLinkClicked: Qt.openUrlExternally(app.resourcesFolderUrl + "/Bull Eyes/")
            }
        }
    }

    Component {
        id: starTarget

        MarkEditor {
            MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
            MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Top left"); bits: panel; mark: current; bit: 1 }
            MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Top right"); bits: panel; mark: current; bit: 2 }
            MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Bottom left"); bits: panel; mark: current; bit: 4 }
            MarkMaskCheckBox { text: qsTranslate("Marks Panel", "Bottom right"); bits: panel; mark: current; bit: 8 }
            MarksPrintOnSelector { currentMark: current }
            MarksComboImage {
                enabled: current.mask !== 0
                caption: qsTranslate("Marks Panel", "Image")
                images: app.starTargetImages.items
                image: current.image
                onImageSelected: if (current.image !== name) current.image = name
            }
            MarkUnitField { enabled: current.mask !== 0; title: qsTranslate("Marks Panel", "Distance"); mark: current; key: "distance" }
            MarkUnitField {
                enabled: current.mask !== 0
                title: qsTranslate("Marks Panel", "Scale")
                units: "%"
                mark: current
                key: "scale"
                options: ({ scale: 100, precision: 1 })
            }
            LinkLabel {
                text: qsTranslate("Marks Panel", "Open star targets folder")
                onLinkClicked: Qt.openUrlExternally(app.resourcesFolderUrl + "/Star Targets/")
            }
        }
    }

    Component {
        id: trimLine

        MarkEditor {
            MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Offset"); mark: current; key: "offset" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
            MarksPrintOnSelector { currentMark: current }
        }
    }

    Component {
        id: angleMark

        MarkEditor {
            MarksComboSelector {
                caption: qsTranslate("Marks Panel", "Position")
                options: [qsTranslate("Marks Panel", "Left Top"), qsTranslate("Marks Panel", "Right Top"),
                          qsTranslate("Marks Panel", "Left Bottom"), qsTranslate("Marks Panel", "Right Bottom")]
                target: current
                index: "position"
            }
            MarksPrintOnSelector { currentMark: current }
            MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Length"); mark: current; key: "length" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
        }
    }

    Component {
        id: customText

        MarkEditor {
            MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Flip upside down"); syncSource: current; syncProperty: "flip" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
            MarksPrintOnSelector { currentMark: current }
            MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Font size"); units: "pt"; mark: current; key: "fontSize"; options: ({ precision: 1 }) }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
            MarkTextField { Layout.bottomMargin: 16; title: qsTranslate("Marks Panel", "Text"); mark: current; placeholders: panel }
        }
    }

    Component {
        id: plateNames

        MarkEditor {
            MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Flip upside down"); syncSource: current; syncProperty: "flip" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
            MarksPrintOnSelector { currentMark: current }
            MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Font size"); units: "pt"; mark: current; key: "fontSize"; options: ({ precision: 1 }) }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Plates"); options: panel.colorSets; target: current; index: "colorsToUse" }
        }
    }

    Component {
        id: barcode

        MarkEditor {
            // Code 39 is the one linear kind; the others are square.
            readonly property bool linear: current.type === 0

            MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
            MarksPrintOnSelector { currentMark: current }
            MarksComboSelector {
                caption: qsTranslate("Marks Panel", "Type")
                options: [qsTranslate("Marks Panel", "Code 39"), qsTranslate("Marks Panel", "QR code"),
                          qsTranslate("Marks Panel", "Data Matrix")]
                target: current
                index: "type"
            }
            MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
            MarkUnitField {
                visible: linear
                title: qsTranslate("Marks Panel", "Scale")
                units: "%"
                mark: current
                key: "scale"
                options: ({ scale: 100, precision: 1 })
            }
            MarkUnitField {
                title: linear ? qsTranslate("Marks Panel", "Height") : qsTranslate("Marks Panel", "Size")
                mark: current
                key: "height"
            }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
            MarkTextField { title: qsTranslate("Marks Panel", "Content"); mark: current; placeholders: panel }
        }
    }

    Component {
        id: customMark

        MarkEditor {
            id: customMarkEditor

            // The selector offers the quarter turns; a stored angle between
            // them shows as the first and stays until another is chosen.
            readonly property var standardAngles: [0, 90, 180, 270]
            property int angleIndex: 0

            function angleIndexOf(angle) {
                for (var i = 0; i < standardAngles.length; ++i) {
                    if (Math.abs(angle - standardAngles[i]) < 0.01)
                        return i
                }
                return 0
            }

            // The flag shown while it does not apply.
            QtObject {
                id: flipOff
                readonly property bool flipOnBacks: false
            }

            Component.onCompleted: angleIndex = angleIndexOf(current.angle)
            onAngleIndexChanged: {
                if (current.angle !== standardAngles[angleIndex])
                    current.angle = standardAngles[angleIndex]
            }

            Connections {
                target: customMarkEditor.current
                function onAngleChanged() {
                    customMarkEditor.angleIndex = customMarkEditor.angleIndexOf(customMarkEditor.current.angle)
                }
            }

            MarkCheckBox { text: qsTranslate("Marks Panel", "Place under pages"); syncSource: current; syncProperty: "beforePages" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Multiple pages mark"); syncSource: current; syncProperty: "multipageMark" }
            MarkCheckBox {
                text: qsTranslate("Marks Panel", "Flip on backs in duplex mode")
                enabled: !current.relativeToContent
                syncSource: current.relativeToContent ? flipOff : current
                syncProperty: "flipOnBacks"
            }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
            MarksPrintOnSelector { currentMark: current }
            MarksComboSelector {
                caption: qsTranslate("Marks Panel", "Angle")
                options: ["0°", "90°", "180°", "-90°"]
                target: customMarkEditor
                index: "angleIndex"
            }
            MarksComboImage {
                caption: qsTranslate("Marks Panel", "Image")
                images: app.customMarkImages.items
                image: current.image
                onImageSelected: if (current.image !== name) current.image = name
            }
            MarkUnitField {
                title: qsTranslate("Marks Panel", "Scale")
                units: "%"
                mark: current
                key: "scale"
                options: ({ scale: 100, precision: 1 })
            }
            MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
            MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
            LinkLabel {
                text: qsTranslate("Marks Panel", "Open custom marks folder")
                onLinkClicked: Qt.openUrlExternally(app.resourcesFolderUrl + "/Custom Marks/")
            }
        }
    }

    Component {
        id: collatingMarks

        MarkEditor {
            MarkUnitField { title: qsTranslate("Marks Panel", "Size"); mark: current; key: "size" }
            MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
            MarkCheckBox { text: qsTranslate("Marks Panel", "Show numbers"); syncSource: current; syncProperty: "addNumbers" }
            Label {
                Layout.fillWidth: true
                visible: !app.document.model.bookletPerfectBound
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: "#BABCC2"
                text: qsTranslate("Marks Panel", "Collating marks require booklet layout with signatures enabled.")
            }
        }
    }
}
