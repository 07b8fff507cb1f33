pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// The entry dialog's "Verwijderen": built like the dialog's "Annuleren", with a red caption. While `busy`
// it fades and stops reacting, so a second request cannot start while one runs.
Rectangle {
    id: root

    property bool busy: false

    signal clicked()

    width: caption.implicitWidth + 28
    height: 38
    radius: 10
    border.width: 1
    border.color: Theme.separator
    opacity: busy ? 0.55 : 1
    color: area.containsMouse && !busy ? Theme.lightFill : "transparent"

    Behavior on color {
        ColorAnimation { duration: Theme.fieldFadeDuration; easing.type: Easing.Linear }
    }

    MouseArea {
        id: area
        objectName: "pointerArea"
        anchors.fill: parent
        enabled: !root.busy
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }

    Text {
        id: caption
        objectName: "label"
        x: 14
        height: 38
        text: qsTr("Verwijderen")
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.expense
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
