import QtQuick 2.15
import QtQuick.Controls 2.15
import LumbrixUI 2.0

// The version of the program on its artwork.
Popup {
    id: aboutPopup
    objectName: "aboutPopup"

    x: (parent.width - width) / 2
    y: title.frameTop(height, parent.height)
    modal: true
    focus: true
    padding: 0

    background: Image {
        objectName: "aboutBackground"
        source: "../images/about-background.png"
    }

    contentItem: Item {
        implicitWidth: aboutPopup.background.implicitWidth
        implicitHeight: aboutPopup.background.implicitHeight

        PopupTitle {
            id: title
            x: -10
            y: -45 - height
            clearOf: aboutPopup.parent.topBarHeight
            text: qsTranslate("About", "About Folvane")
        }

        Label {
            x: 104
            y: 63
            color: "#4E5562"
            text: qsTranslate("About", "Version %1").arg(app.about.version)
        }

        Title {
            x: 20
            y: 150
            // Clear of the artwork on the right, in every language.
            width: 300
            wrapMode: Text.WordWrap
            color: "#17181A"
            text: qsTranslate("About", "Imposition has never been so simple!")
        }
    }
}
