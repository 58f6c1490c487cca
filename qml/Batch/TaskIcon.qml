import QtQuick 2.15

// The state of a job: waiting, processing, done or error, drawn for a
// selected row or not.
Image {
    property int status: 0
    property bool selected: false

    objectName: "taskIcon"
    width: 24
    height: 24
    fillMode: Image.Pad
    source: "../images/task-%1-%2.png".arg(["waiting", "processing", "done", "error"][status] || "error")
                                       .arg(selected ? "s" : "u")
}
