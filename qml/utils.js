// The popup queue: every modal popup of the interface is shown through it,
// one at a time, with the menu bar disabled while one is up. Runs in the
// root view's scope (`popup`, `fadeIn`, `fadeOut`, `app`).

var popupIsShown = false
var popupsQueue = []
var popupTimer = null

function checkQueue() {
    if (!popupIsShown && popupsQueue.length > 0) {
        var next = popupsQueue.shift()
        show(next[0], next[1])
    }
}

function show(qml, params) {
    if (popupIsShown) {
        popupsQueue.push([qml, params])
        return
    }
    var component = Qt.createComponent(qml)
    if (!component) {
        console.warn("Unable to load qml component '%1'".arg(qml))
        checkQueue()
        return
    }
    if (component.status === Component.Error) {
        console.warn("Error:", component.errorString())
        checkQueue()
        return
    }
    var panel = component.createObject(popup, params || {})
    if (!panel) {
        console.warn("Unable to create object based on component '%1'".arg(qml))
        checkQueue()
        return
    }
    popupIsShown = true
    app.window.menu.enabled = false

    var quitting = false
    var onHostDestroyed = function() { quitting = true }
    popup.destroying.connect(onHostDestroyed)

    panel.closed.connect(function() {
        if (quitting)
            return
        popup.opacity = 0
        delay(50, function() {
            popup.visible = false
            popup.panel = undefined
            app.window.menu.enabled = true
            popupIsShown = false
            checkQueue()
        })
        popup.destroying.disconnect(onHostDestroyed)
        panel.destroy()
    })
    panel.enter = fadeIn.createObject(panel)
    panel.exit = fadeOut.createObject(panel)

    popup.panel = panel
    panel.visible = true
    popup.opacity = 1
    popup.visible = true
}

function delay(delayTime, cb) {
    if (!popupTimer) {
        try {
            popupTimer = Qt.createQmlObject("import QtQml 2.15; Timer {}", popup, "popupTimer")
        } catch (error) {
            popupTimer = null
        }
    }
    if (!popupTimer) {
        console.warn("failed to make a timer, running the code later")
        Qt.callLater(cb)
        return
    }
    popupTimer.interval = delayTime
    popupTimer.repeat = false
    var release = function() {
        popupTimer.triggered.disconnect(cb)
        popupTimer.triggered.disconnect(release)
    }
    popupTimer.triggered.connect(cb)
    popupTimer.triggered.connect(release)
    popupTimer.restart()
}
