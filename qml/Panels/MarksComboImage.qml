import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI.Composite 2.1

// A captioned choice of a mark's resource image by name. The shown name
// follows `image`; a name that is not among `images` leaves the box as it
// was. A choice of the user comes as imageSelected.
LabelComboBox {
    id: selector

    property string caption: qsTranslate("Marks Panel", "Untitled")
    property var images: []
    property string image: ""
    property bool updating: false
    property bool ready: false

    signal imageSelected(string name)

    function sameItems(shown, wanted) {
        if (!shown || shown.length !== wanted.length)
            return false
        for (var i = 0; i < wanted.length; ++i) {
            if (shown[i] !== wanted[i])
                return false
        }
        return true
    }

    function update() {
        if (updating || !ready)
            return
        var found = images.indexOf(image)
        if (found < 0)
            return
        updating = true
        if (!sameItems(model, images)) {
            model = images.slice()
            currentIndex = -1
        }
        if (currentIndex !== found)
            currentIndex = found
        updating = false
    }

    Layout.fillWidth: true
    title: caption
    model: []

    onImagesChanged: update()
    onImageChanged: update()
    Component.onCompleted: {
        ready = true
        update()
    }
    onCurrentIndexChanged: {
        if (updating || !ready)
            return
        if (currentIndex >= 0 && currentIndex < images.length)
            imageSelected(images[currentIndex])
    }
}
