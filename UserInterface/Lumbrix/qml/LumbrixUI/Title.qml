import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A section heading.
T.Label {
    color: "#17181A"
    font.pixelSize: 14
    font.bold: true
    elide: Text.ElideRight
}
