import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// One preflight check as a card: its lamp, its name and what it found.
Rectangle {
    id: card

    property string name
    property string description
    property string link
    property int status: 0
    property string details

    readonly property color lampColor: {
        switch (status) {
        case 0: return "#0E0"
        case 1: return "#CCC"
        case 3: return "#E00"
        default: return "#EE0"
        }
    }
    readonly property color lampBorderColor: Qt.darker(lampColor, 1.4)

    implicitHeight: Math.max(lampColumn.implicitHeight, texts.implicitHeight + 16)
    radius: 8
    color: "#EEE"
    border.width: 2
    border.color: status > 1 ? lampBorderColor : "#EEE"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: lampColumn
            Layout.preferredWidth: 64
            Layout.fillHeight: true
            implicitHeight: 36

            Rectangle {
                objectName: "preflightLamp"
                anchors.centerIn: parent
                width: 20
                height: 20
                radius: 10
                color: card.lampColor
                border.width: 2
                border.color: card.lampBorderColor
            }
        }

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            Layout.rightMargin: 8
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: card.name
                font.bold: true
                font.pixelSize: 14
                color: "#17181A"
            }

            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: card.details !== "" ? card.details
                                          : qsTranslate("Preflight", "No extra information provided")
            }
        }
    }
}
