import QtQuick 2.15
import LumbrixUI.Composite 2.1

// The length and number field of the panels and editors: with a value
// provider (app.createProvider) it shows and edits the value in the user's
// unit, with the provider's bounds, units, precision and step. Without one
// it is a plain labelled numeric field.
LabelNumericField {
    id: field

    property var provider: null

    Component.onCompleted: {
        if (!provider)
            return
        scale = provider.scale
        from = Qt.binding(function() { return provider ? provider.minBound : 0 })
        to = Qt.binding(function() { return provider ? provider.maxBound : 1 })
        units = Qt.binding(function() { return provider ? provider.units : "" })
        precision = Qt.binding(function() { return provider ? provider.precision : 0 })
        step = Qt.binding(function() { return provider ? provider.step : 1 })
        // A sync rather than a binding: the user's edit would end a binding,
        // and the field would then miss a change of the unit.
        syncSource = Qt.binding(function() { return provider })
        syncProperty = "value"
    }
}
