import QtQuick 2.15
import QtTest 1.2
import LumbrixUI 2.1

// Ui in scripted mode: each call takes the next answer pushed on Ui.script and
// is recorded there.
TestCase {
    name: "Ui"

    function init() {
        Ui.script.clear()
    }

    function lastCall() {
        return Ui.script.calls[Ui.script.calls.length - 1]
    }

    function test_fileDialogsRecordTheirArgumentsAndReturnTheAnswer() {
        Ui.script.push("/jobs/card.fvPreset")
        compare(Ui.openFileDialog("Import Preset", "", [["Folvane Presets", "fvPreset"]]), "/jobs/card.fvPreset")
        compare(lastCall().kind, "openFile")
        compare(lastCall().title, "Import Preset")
        compare(lastCall().filters, [["Folvane Presets", "fvPreset"]])

        compare(Ui.saveFileDialog("Save PDF Document", "/jobs/card_Imposed.pdf", [["PDF Documents", "pdf"]]), "",
                "an empty queue cancels")
        compare(lastCall().path, "/jobs/card_Imposed.pdf")

        Ui.script.push("/jobs/out")
        compare(Ui.openFolderDialog("Select output folder", "/jobs"), "/jobs/out")
        compare(lastCall().kind, "openFolder")
        compare(lastCall().path, "/jobs")
    }

    function test_onYesRunsOnlyOnYes_data() {
        return [
            { tag: "yes", answer: "yes", runs: 1 },
            { tag: "no", answer: "no", runs: 0 },
            { tag: "empty queue", answer: null, runs: 0 },
        ]
    }

    function test_onYesRunsOnlyOnYes(data) {
        if (data.answer !== null)
            Ui.script.push(data.answer)
        var runs = 0
        Ui.yesNoMessage("Deleting Preset", "Are you sure?", function() { ++runs })
        compare(Ui.script.calls.length, 0, "asked once the caller has returned")
        tryVerify(function() { return Ui.script.calls.length === 1 })
        compare(runs, data.runs)
        compare(lastCall().kind, "yesNo")
        compare(lastCall().title, "Deleting Preset")
        compare(lastCall().text, "Are you sure?")
    }

    function test_messagesAndRevealAreRecorded() {
        Ui.errorMessage("Error deleting preset", "Permission denied")
        tryVerify(function() { return Ui.script.calls.length === 1 })
        compare(lastCall().kind, "error")
        compare(lastCall().text, "Permission denied")
        Ui.revealFile("/presets/A4.fvPreset")
        compare(lastCall().kind, "reveal")
        compare(lastCall().path, "/presets/A4.fvPreset")
    }

    function test_popupMenuRunsTheEntryTheAnswerNames() {
        var ran = []
        var entries = [
            { text: "No bleed on page 3", enabled: false, onTriggered: function() { ran.push("hint") } },
            { separator: true },
            { text: "Zoom In", onTriggered: function() { ran.push("in") } },
            { text: "Rename", shortcut: "F2", afterClose: true, onTriggered: function() { ran.push("rename") } },
        ]
        Ui.script.push("Zoom In")
        Ui.popupMenu(entries, Qt.point(10, 10))
        compare(ran, ["in"])
        var recorded = lastCall().entries
        compare(recorded.length, 4)
        verify(!recorded[0].enabled)
        verify(recorded[1].separator)
        compare(recorded[3].shortcut, "F2")

        Ui.script.push("No bleed on page 3")
        Ui.popupMenu(entries, Qt.point(10, 10))
        compare(ran, ["in"], "a disabled entry cannot run")

        Ui.script.push("Rename")
        Ui.popupMenu(entries, Qt.point(10, 10))
        compare(ran, ["in"], "it runs after the menu closed")
        tryCompare(ran, "length", 2)
        compare(ran[1], "rename")
    }

    function test_themeFindsTheFirstInstalledFont() {
        compare(Theme.availableFontName(["No Such Font", "Liberation Sans"]), "Liberation Sans")
        compare(Theme.availableFontName(["No Such Font"]), Qt.application.font.family)
        verify(Theme.selectionColor !== Theme.selectedTextColor)
    }
}
