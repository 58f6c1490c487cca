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
    // The sheets a row the grid showed before the last change of columns.
    property int placedColumns: 1
    // Keys and the wheel scroll by lines: Up and Down one, a wheel's notch
    // as many as the desktop says.
    readonly property int lineStep: 40
    // Ctrl with the wheel zooms a step for every notch; a touchpad's small
    // turns add up to one.
    property int zoomTurn: 0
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

        scrollAcrossTo(relativeX * grid.cellWidth - outer.width / 2)
        scrollTo(relativeY * grid.cellHeight - outer.height / 2 - 16)
        flashScrollBars()
    }

    function scrollAcrossTo(left) {
        outer.contentX = clamp(left, 0, outer.contentWidth - outer.width) + outer.originX
    }

    // The grid's height from the sheets and the cell size, which the grid
    // itself learns only when it lays its rows out again.
    function rowsHeight() {
        return Math.ceil(model.length / columns) * grid.cellHeight
    }

    // Scrolls the grid to the top given less its origin, from the first row
    // to the last with the margin of either end in view.
    function scrollTo(top) {
        // The rows laid out first: a relayout keeps the cards on screen where
        // they are and moves the origin instead.
        grid.forceLayout()
        var lowest = Math.max(-16, rowsHeight() - grid.height + 16)
        var position = Math.max(-16, Math.min(top, lowest))
        var origin = grid.originY
        grid.contentY = position + origin
        if (grid.originY !== origin)
            grid.contentY = position + grid.originY
    }

    function scrollBy(dx, dy) {
        if (dx !== 0)
            scrollAcrossTo(outer.contentX - outer.originX + dx)
        if (dy !== 0)
            scrollTo(grid.contentY - grid.originY + dy)
        flashScrollBars()
    }

    // The sheet that starts the row at the top of the view and how far into
    // that row the view starts, with the rows counted in the columns given.
    function topPlace(columnsShown) {
        var rows = (grid.contentY - grid.originY + 16) / grid.cellHeight
        var row = Math.max(0, Math.floor(rows))
        return { sheet: row * columnsShown, within: rows - row }
    }

    // The place in the rows of now; a whole row shows the row nearest to it.
    function showPlace(place, wholeRow) {
        var rows = Math.floor(place.sheet / columns) + place.within
        scrollTo((wholeRow ? Math.round(rows) : rows) * grid.cellHeight - 16)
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

    // After a change of what is shown (the columns, the view's size or the
    // sheet's) the sheet at the top (place) stays there. A fit that holds,
    // with a sheet to fit, fits again, its row on top; any other zoom is only
    // kept above the minimum size, which re-centres when it raises it.
    function zoomAgain(place) {
        if (!preview)
            return
        var fits = fit !== "" && preview.zoom === fittedZoom && preview.sheetWidth > 0 && preview.sheetHeight > 0
        if (fits) {
            setZoom(fit)
            showPlace(place, true)
        } else {
            showPlace(place, false)
            applyZoom(preview.zoom)
        }
    }

    // A notch (120) of the wheel scrolls by the desktop's lines, or by the
    // pixels a touchpad reports; with Ctrl it zooms as the zoom buttons do.
    function turnWheel(wheel) {
        if (wheel.modifiers & Qt.ControlModifier) {
            zoomTurn += wheel.angleDelta.y
            for (; zoomTurn >= 120; zoomTurn -= 120)
                setZoom("up")
            for (; zoomTurn <= -120; zoomTurn += 120)
                setZoom("down")
            return
        }
        var pixels = wheel.pixelDelta
        if (pixels.x === 0 && pixels.y === 0) {
            var notch = Qt.styleHints.wheelScrollLines * lineStep / 120
            pixels = Qt.point(wheel.angleDelta.x * notch, wheel.angleDelta.y * notch)
        }
        scrollBy(-pixels.x, -pixels.y)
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
        scrollTo(-16)
    })

    // The cells take their new width only after this handler; the sheet on
    // top is taken from the rows as they are.
    onColumnsChanged: {
        Qt.callLater(zoomAgain, topPlace(placedColumns))
        placedColumns = columns
    }

    // While the view has the focus (a click on it gives it).
    Keys.onPressed: {
        var moves = {}
        moves[Qt.Key_Up] = -lineStep
        moves[Qt.Key_Down] = lineStep
        moves[Qt.Key_PageUp] = -grid.height
        moves[Qt.Key_PageDown] = grid.height
        moves[Qt.Key_Home] = -Infinity
        moves[Qt.Key_End] = Infinity
        // The keypad's keys count as the same keys.
        if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier || moves[event.key] === undefined)
            return
        scrollBy(0, moves[event.key])
        event.accepted = true
    }

    Connections {
        target: view.preview
        function onSheetWidthChanged() { view.zoomAgain(view.topPlace(view.columns)) }
        function onSheetHeightChanged() { view.zoomAgain(view.topPlace(view.columns)) }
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
        onWidthChanged: view.zoomAgain(view.topPlace(view.columns))
        onHeightChanged: view.zoomAgain(view.topPlace(view.columns))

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

    // Panning with the left button; right clicks reach the cards.
    MouseArea {
        id: panning
        objectName: "previewPanning"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor

        property point last

        onPressed: {
            view.forceActiveFocus(Qt.MouseFocusReason)
            last = Qt.point(mouse.x, mouse.y)
        }
        onPositionChanged: {
            var dx = mouse.x - last.x
            var dy = mouse.y - last.y
            last = Qt.point(mouse.x, mouse.y)
            view.scrollBy(-dx, -dy)
        }
        onWheel: view.turnWheel(wheel)
    }

    // Above the panning, which would take their presses.
    ScrollBar {
        id: vertical
        objectName: "previewVerticalBar"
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
}
