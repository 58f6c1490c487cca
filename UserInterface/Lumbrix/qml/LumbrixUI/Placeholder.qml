import QtQuick 2.15

// The placeholder text of an empty text field or area.
Text {
    property Item control

    x: control.leftPadding
    y: control.topPadding
    width: control.width - control.leftPadding - control.rightPadding
    height: control.height - control.topPadding - control.bottomPadding
    text: control.placeholderText
    font: control.font
    color: "#9198A7"
    horizontalAlignment: control.horizontalAlignment
    verticalAlignment: control.verticalAlignment
    elide: Text.ElideRight
    visible: !control.length && !control.preeditText
}
