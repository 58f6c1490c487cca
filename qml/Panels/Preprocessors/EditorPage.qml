import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15

// The frame of a preprocessor editor: a vertical scroll area filling the
// editor host, whose column, as wide as the area, holds the controls 16 px
// apart. A caption above its control gets -12 as top margin.
Controls.ScrollView {
    id: page

    // The edited preprocessor.
    property var current: null
    default property alias content: column.data

    anchors.fill: parent
    rightPadding: 16
    clip: true
    contentWidth: availableWidth
    contentHeight: column.implicitHeight
    Controls.ScrollBar.horizontal.policy: Controls.ScrollBar.AlwaysOff

    ColumnLayout {
        id: column
        width: page.availableWidth
        spacing: 16
    }
}
