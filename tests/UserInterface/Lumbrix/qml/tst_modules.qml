import QtQuick 2.15
import QtTest 1.2

// Every version of the modules offers every type.
TestCase {
    name: "Modules"

    function test_everyVersionImports_data() {
        var rows = []
        var plain = ["Label", "Title", "Button", "CheckBox", "ClassicCheckBox", "ComboBox", "TextField", "TextArea",
                     "NumericField", "ProgressBar"]
        var composite = ["LabelNumericField", "LabelComboBox"]
        ;["2.0", "2.1"].forEach(function(version) {
            plain.forEach(function(type) {
                rows.push({ tag: "LumbrixUI " + version + " " + type, module: "LumbrixUI " + version, type: type })
            })
        })
        ;["2.1", "2.2"].forEach(function(version) {
            composite.forEach(function(type) {
                rows.push({ tag: "LumbrixUI.Composite " + version + " " + type,
                            module: "LumbrixUI.Composite " + version, type: type })
            })
        })
        return rows
    }

    function test_everyVersionImports(data) {
        var item = Qt.createQmlObject("import " + data.module + "; " + data.type + " {}", this)
        verify(item)
        item.destroy()
    }

    function test_uiAndThemeInBothVersions_data() {
        return [{ tag: "2.0", version: "2.0" }, { tag: "2.1", version: "2.1" }]
    }

    function test_uiAndThemeInBothVersions(data) {
        var item = Qt.createQmlObject("import QtQml 2.15; import LumbrixUI " + data.version
                                      + "; QtObject { property var ui: Ui; property var theme: Theme }", this)
        verify(item.ui.script)
        verify(item.theme.labelColor)
        item.destroy()
    }
}
