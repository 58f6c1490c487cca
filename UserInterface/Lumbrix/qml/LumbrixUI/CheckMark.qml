import QtQuick 2.15
import QtQuick.Shapes 1.15

// The tick of the check boxes, drawn in a 16 x 16 box.
Shape {
    property color color: "white"

    width: 16
    height: 16
    // Drawn through a layer, the tick is clipped like any other item; the
    // software renderer draws a bare shape outside a scroll view's clip.
    layer.enabled: true
    layer.samples: 4
    // The software renderer keeps the layer's old picture when only the
    // colour changes (a list row selected and left at once): a new layer
    // draws the tick in its new colour.
    onColorChanged: {
        layer.enabled = false
        layer.enabled = true
    }
    ShapePath {
        strokeColor: color
        strokeWidth: 2
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: 4; startY: 8.5
        PathLine { x: 7; y: 11.5 }
        PathLine { x: 12; y: 5 }
    }
}
