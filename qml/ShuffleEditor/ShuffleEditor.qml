import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import "../Popups"

// The shuffle-rules editor: pages of the group dragged from the palette onto
// the cells of the sheet; "OK" hands the rules the cells give to the presenter's owner.
Popup {
    id: shuffleEditor
    objectName: "shuffleEditor"

    property var presenter

    width: parent.width - 100
    height: parent.height - 100
    x: (parent.width - width) / 2
    y: title.frameTop(height, parent.height)
    modal: true
    focus: true

    background: Rectangle {
        color: "white"
        radius: 8
    }

    // Placed from the frame's corner, outside the padding of the content.
    PopupTitle {
        id: title
        x: -shuffleEditor.leftPadding - 10
        y: -shuffleEditor.topPadding - 40
        text: qsTranslate("Shuffle Editor", "Shuffle Editor")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10

            PagesPanel {
                Layout.fillHeight: true
                Layout.preferredWidth: 240
                presenter: shuffleEditor.presenter
            }

            WorkingArea {
                Layout.fillWidth: true
                Layout.fillHeight: true
                presenter: shuffleEditor.presenter
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Item {
                Layout.fillWidth: true
            }

            DialogButtonBox {
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignRight
                padding: 0
                spacing: 8
                alignment: Qt.AlignRight
                background: Item {}

                Button {
                    objectName: "shuffleEditorOk"
                    text: qsTranslate("Shuffle Editor", "OK")
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                }
                Button {
                    objectName: "shuffleEditorCancel"
                    text: qsTranslate("Shuffle Editor", "Cancel")
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }

                onAccepted: {
                    shuffleEditor.presenter.commit()
                    shuffleEditor.close()
                }
                onRejected: shuffleEditor.close()
            }
        }
    }
}
