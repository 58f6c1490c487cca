import QtQuick 2.15

// The new name of the current user translation, or of its clone.
NamePrompt {
    id: prompt

    property bool cloning: false

    objectName: "renameOrClonePrompt"
    titleText: cloning ? qsTranslate("Translation Editor", "Clone Translation")
                       : qsTranslate("Translation Editor", "Rename Translation")
    explanation: cloning ? qsTranslate("Translation Editor", "Enter the cloned translation name and click \"Clone\"")
                         : qsTranslate("Translation Editor", "Enter the new translation name and click \"Rename\"")
    acceptText: cloning ? qsTranslate("Translation Editor", "Clone") : qsTranslate("Translation Editor", "Rename")
    errorTitle: cloning ? qsTranslate("Translation Editor", "Error cloning translation")
                        : qsTranslate("Translation Editor", "Error renaming translation")
}
