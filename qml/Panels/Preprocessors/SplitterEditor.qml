import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The pages to keep, or with Invert the pages to drop.
EditorPage {
    id: page

    Caption {
        text: qsTranslate("Preprocessor", "List of pages to keep")
    }
    TextField {
        objectName: "rules"
        Layout.fillWidth: true
        Layout.topMargin: -12
        syncSource: page.current
        syncProperty: "rules"
    }

    CheckBox {
        objectName: "invert"
        text: qsTranslate("Preprocessor", "Invert")
        syncSource: page.current
        syncProperty: "invert"
    }

    Hint {
        text: qsTranslate("Preprocessor", "Put the numbers of pages (separated by space) that you want to keep into the 'Rules' field.\n\nUse negative numbers to count pages from the end.\n\nPage intervals are defined with two dots, for example: 1..10 or 2..-2.\n\nRanges can go backward, for instance -1..1 reverses the document.\n\nUse 'Invert' to keep all the pages except the listed ones.")
    }
}
