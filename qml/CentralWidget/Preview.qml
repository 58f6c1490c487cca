import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import FVUI 1.0
import LumbrixUI 2.0

// The imposed sheets as cards in a scrolling grid, one or two per row, with
// the page frames, numbers and tops over each; owns the zoom rules and tells
// the presenter which sheets are on screen.
Rectangle {
    id: view
    color: "#565656"

    property var preview: null
    readonly property var model: preview ? preview.sheets : []
    property bool doubleSided: false
    readonly property real screenDPI: Screen.pixelDensity * 25.4
    readonly property real dpiRatio: screenDPI / 72
    readonly property int sheetWidth: preview ? Math.floor(preview.sheetWidth * preview.zoom) : 0
    readonly property int sheetHeight: preview ? Math.floor(preview.sheetHeight * preview.zoom) : 0
    readonly property int cellSpacing: 32
    property int visibleRangeFirst: -1
    property int visibleRangeLast: -1

    readonly property int columns: doubleSided ? 2 : 1
    // The fit ("page" or "width") that gave the zoom: while the zoom stays as
    // it gave it, the view fits again when what it shows changes (two sheets
    // a row, its own size, the sheet's size). Any other zoom ends it.
    property string fit: ""
    property real fittedZoom: 0
    readonly property real gridWidth: Math.max(outer.width, columns * (sheetWidth + cellSpacing) + cellSpacing)

    // Below 96 px on its smaller side a sheet is no use; without a size yet
    // the zoom stays as it is.
    function clampZoom(z) {
        var side = Math.min(preview.sheetWidth, preview.sheetHeight)
        if (side <= 0)
            return z
        return side * z < 96 ? 96 / side : z
    }

    function flashScrollBars() {
        vertical.policy = ScrollBar.AlwaysOn
        horizontal.policy = ScrollBar.AlwaysOn
        Qt.callLater(function() {
            vertical.policy = ScrollBar.AsNeeded
            horizontal.policy = ScrollBar.AsNeeded
        })
    }

    function clamp(value, low, high) {
        return Math.max(low, Math.min(value, Math.max(0, high)))
    }

    // Keeps the point at the centre of the view on the same spot of its cell.
    function applyZoom(z) {
        var zoom = clampZoom(z)
        if (zoom === preview.zoom)
            return
        var left = outer.contentX - outer.originX
        var top = grid.contentY - grid.originY + 16
        var relativeX = (left + outer.width / 2) / grid.cellWidth
        var relativeY = (top + outer.height / 2) / grid.cellHeight

        preview.zoom = zoom

        var newLeft = clamp(relativeX * grid.cellWidth - outer.width / 2, 0, outer.contentWidth - outer.width)
        var newTop = clamp(relativeY * grid.cellHeight - outer.height / 2, 0,
                           grid.contentHeight - outer.height + 32) - 16
        outer.contentX = newLeft + outer.originX
        var origin = grid.originY
        grid.contentY = newTop + origin
        if (grid.originY !== origin)
            grid.contentY = newTop + grid.originY
        flashScrollBars()
    }

    function setZoom(how) {
        if (how === "width")
            return zoomToFitWidth()
        if (how === "page")
            return zoomToFitPage()
        fit = ""
        if (how === "actual")
            return applyZoom(dpiRatio)
        var old = preview.zoom
        var zoom = Math.min(10, Math.max(0.03, how === "up" ? old * 1.25 : old * 0.8))
        // The steps pass through 1 on the way.
        if ((old < 1 && zoom > 1) || (old > 1 && zoom < 1))
            zoom = 1
        applyZoom(zoom)
    }

    // Fits again after a change of what is shown, while the fit holds and
    // there is a sheet to fit, with the row at the view's centre on top; else
    // only keeps the zoom above the minimum size.
    function zoomAgain() {
        if (!preview)
            return
        var fits = fit !== "" && preview.zoom === fittedZoom && preview.sheetWidth > 0 && preview.sheetHeight > 0
        if (!fits)
            return applyZoom(preview.zoom)
        var centre = grid.contentY - grid.originY + outer.height / 2
        var rows = Math.ceil(model.length / columns)
        var row = Math.max(0, Math.min(Math.floor(centre / grid.cellHeight), rows - 1))
        setZoom(fit)
        grid.contentY = row * grid.cellHeight - cellSpacing / 2 + grid.originY
    }

    function setZoomLater(how) {
        Qt.callLater(setZoom, how)
    }

    function freeWidth() {
        return outer.width - (doubleSided ? 3 : 2) * cellSpacing
    }

    function holdFit(how) {
        fit = how
        fittedZoom = preview.zoom
    }

    function zoomToFitWidth() {
        applyZoom(freeWidth() / (columns * preview.sheetWidth))
        holdFit("width")
    }

    function zoomToFitPage() {
        var freeHeight = outer.height - 2 * cellSpacing + 4
        applyZoom(Math.min(freeWidth() / (columns * preview.sheetWidth), freeHeight / preview.sheetHeight))
        holdFit("page")
    }

    function updateVisibleRange() {
        if (!preview)
            return
        var top = grid.contentY - grid.originY
        var first = Math.floor(Math.max(0, top) / grid.cellHeight)
        var last = Math.floor(Math.max(0, top + grid.height) / grid.cellHeight)
        if (doubleSided) {
            first = first * 2
            last = last * 2 + 1
        }
        first = Math.min(first, model.length - 1)
        last = Math.min(last, model.length - 1)
        preview.visibleRangeHint(first, last)
        visibleRangeFirst = first
        visibleRangeLast = last
    }

    function showContextMenu(sheet, screenPosition) {
        var entries = []
        var hints = sheet.hints
        for (var i = 0; i < hints.length; ++i)
            entries.push({ text: hints[i], enabled: false })
        var zoomEntry = function(text, how) {
            return { text: text, onTriggered: function() { view.setZoomLater(how) } }
        }
        entries.push({ separator: true })
        entries.push(zoomEntry(qsTranslate("Main Window", "Zoom Out"), "down"))
        entries.push(zoomEntry(qsTranslate("Main Window", "Zoom In"), "up"))
        entries.push({ separator: true })
        entries.push(zoomEntry(qsTranslate("Main Window", "Zoom to width"), "width"))
        entries.push(zoomEntry(qsTranslate("Main Window", "Zoom to page"), "page"))
        entries.push(zoomEntry(qsTranslate("Main Window", "Zoom to actual size"), "actual"))
        Ui.popupMenu(entries, screenPosition)
    }

    Component.onCompleted: Qt.callLater(function() {
        zoomToFitPage()
        grid.positionViewAtBeginning()
    })

    onColumnsChanged: zoomAgain()

    Connections {
        target: view.preview
        function onSheetWidthChanged() { view.zoomAgain() }
        function onSheetHeightChanged() { view.zoomAgain() }
    }

    Timer {
        interval: 100
        repeat: true
        running: true
        onTriggered: view.updateVisibleRange()
    }

    Flickable {
        id: outer
        objectName: "previewOuter"
        anchors.fill: parent
        contentWidth: view.gridWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        clip: true
        ScrollBar.horizontal: horizontal

        // The fits measure this view.
        onWidthChanged: view.zoomAgain()
        onHeightChanged: view.zoomAgain()

        GridView {
            id: grid
            objectName: "previewGrid"
            width: view.gridWidth
            height: outer.height
            topMargin: view.cellSpacing / 2
            bottomMargin: view.cellSpacing / 2
            cellWidth: view.doubleSided ? view.gridWidth / 2 : view.gridWidth
            cellHeight: view.sheetHeight + view.cellSpacing
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            model: view.model
            ScrollBar.vertical: vertical

            delegate: SheetCard {
                width: grid.cellWidth
                height: grid.cellHeight
                sheet: modelData
                host: view
            }
        }
    }

    ScrollBar {
        id: vertical
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    ScrollBar {
        id: horizontal
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        orientation: Qt.Horizontal
    }

    // Panning with the left button; right clicks reach the cards.
    MouseArea {
        id: panning
        objectName: "previewPanning"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor

        property point last

        onPressed: last = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            var dx = mouse.x - last.x
            var dy = mouse.y - last.y
            last = Qt.point(mouse.x, mouse.y)
            if (dx !== 0)
                outer.contentX = view.clamp(outer.contentX - outer.originX - dx, 0, outer.contentWidth - outer.width)
                        + outer.originX
            if (dy !== 0)
                grid.contentY = Math.max(-16, Math.min(grid.contentY - grid.originY - dy,
                                                       grid.contentHeight - grid.height + 16)) + grid.originY
            view.flashScrollBars()
        }
    }
}
