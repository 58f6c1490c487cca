import QtQuick 2.15

// One side of the sheet, a cell for each position in reading order.
GridView {
    id: side

    property int columns: 2
    property int rows: 2

    function clearPage(idx) { model.clear(idx) }
    function flipPage(idx) { model.flip(idx) }
    function dropPage(idx, page) { model.drop(idx, page) }

    interactive: false
    cellWidth: width / columns
    cellHeight: height / rows
    delegate: WorkingAreaPage {
        sheet: side
        width: side.cellWidth
        height: side.cellHeight
    }
}
