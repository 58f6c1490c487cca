import QtQuick 2.15
import QtQuick.Controls 2.15

// The pages shown while there is nothing to work on: the welcome page, and
// the plug-in installer's pages pushed above it.
StackView {
    id: stack
    objectName: "welcomeStack"

    initialItem: "WelcomePage.qml"

    // The heading of the page shown, which the titles above the popups'
    // frames keep clear of; none where the page has none.
    readonly property real topBarHeight: currentItem && currentItem.topBarHeight ? currentItem.topBarHeight : 0

    // Back to the welcome page.
    function reset() {
        pop(null)
    }

    // A newly made installer page directly above the welcome page.
    function resetToAcrobats() {
        pop(null, StackView.Immediate)
        push("InstallerPage.qml", {}, StackView.Immediate)
    }

    pushEnter: fadeIn
    popEnter: fadeIn
    pushExit: fadeOut
    popExit: fadeOut

    Transition {
        id: fadeIn
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
    }

    Transition {
        id: fadeOut
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
    }
}
