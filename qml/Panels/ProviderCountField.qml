import QtQuick 2.15
import LumbrixUI.Composite 2.1

// A whole number edited through a value provider of the property `key` of
// `source` (the job unless given), within the provider's range unless
// `providerRange` is off.
LabelNumericField {
    property var source: app.document.model
    property string key
    property bool providerRange: true
    readonly property var provider: source ? app.createProvider(source, key) : null

    syncSource: provider
    syncProperty: "value"
    precision: 0
    step: 1
    from: providerRange && provider ? provider.minBound : -1e9
    to: providerRange && provider ? provider.maxBound : 1e9
}
