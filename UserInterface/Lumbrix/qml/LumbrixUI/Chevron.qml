import QtQuick 2.15
import QtQuick.Shapes 1.15

// The down arrow of the combo boxes.
Shape {
    property color color: "#5F6573"

    width: 10
    height: 6
    // Drawn through a layer, the arrow is clipped like any other item: the
    // software renderer draws a bare shape where a scroll area hides its box.
    layer.enabled: true
    layer.samples: 4
    ShapePath {
        strokeColor: color
        strokeWidth: 1.5
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: 1; startY: 1
        PathLine { x: 5; y: 5 }
        PathLine { x: 9; y: 1 }
    }
}
