import QtQuick 2.15

// Offered on editing an embedded translation: clone it and edit the clone.
NamePrompt {
    objectName: "editEmbeddedPrompt"
    titleText: qsTranslate("Translation Editor", "Clone Translation")
    explanation: qsTranslate("Translation Editor", "This is an embedded translation and it cannot be edited. However, you can clone it and change the clone instead.\n\nGive the new translation a name and click \"Clone\" to start.")
    acceptText: qsTranslate("Translation Editor", "Clone")
    errorTitle: qsTranslate("Translation Editor", "Error cloning translation")
}
