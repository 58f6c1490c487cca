import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The heading of a part of a panel, as wide as the column; a heading longer
// than the column goes on over more lines.
Title {
    Layout.fillWidth: true
    wrapMode: Text.WordWrap
}
