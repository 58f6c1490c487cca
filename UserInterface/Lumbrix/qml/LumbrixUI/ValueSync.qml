import QtQml 2.15

// Two-way binding of a control's value to the property `syncProperty` of its
// `syncSource`: a model store, a value provider or any QML object. The control
// shows the source's value and follows its change signal; `write` stores the
// user's edit.
QtObject {
    id: sync

    property var control
    property string valueProperty

    readonly property bool bound: !!control && !!control.syncSource && control.syncProperty !== ""

    property Binding binding: Binding {
        target: sync.control
        property: sync.valueProperty
        value: sync.bound ? sync.control.syncSource[sync.control.syncProperty] : undefined
        when: sync.bound
        restoreMode: Binding.RestoreNone
    }

    // Shows the source's value again, where the control lost it by itself.
    function show() {
        if (bound)
            control[valueProperty] = control.syncSource[control.syncProperty]
    }

    // Shows what the source kept afterwards: a store may clamp the value, or
    // keep the old one without announcing a change.
    function write(value) {
        if (!bound)
            return
        control.syncSource[control.syncProperty] = value
        show()
    }
}
