import QtQuick 2.15

// A zoom button of the toolbar, its images named by `name`.
ToolbarImageButton {
    property string name

    objectName: "zoom-" + name
    imageNormal: "../images/zoom-%1-normal.png".arg(name)
    imageHover: "../images/zoom-%1-hover.png".arg(name)
    imagePressed: "../images/zoom-%1-pressed.png".arg(name)
}
