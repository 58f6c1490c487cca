import QtQuick 2.15
import LumbrixUI 2.0

// The large caption of a page.
Label {
    height: 40
    color: "#aaa"
    font.pixelSize: 32
    font.bold: true
    font.family: Theme.availableFontName(["Segoe UI Light", "Gill Sans", "Arial", "Helvetica", "Verdana"])
}
