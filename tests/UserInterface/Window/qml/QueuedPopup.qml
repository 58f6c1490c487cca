// A popup for the queue's tests, named by its parameter.
import QtQuick 2.15
import QtQuick.Controls 2.15

Popup {
    property string name
    objectName: name
    width: 120
    height: 60
}
