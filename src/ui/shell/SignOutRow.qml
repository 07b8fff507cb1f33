import QtQuick
import Tellura

// The sign-out row at the foot of the sidebar. It is always enabled: what a second click does while a
// sign-out runs is the core's decision.
Item {
    id: row

    signal clicked()

    readonly property bool hovered: touchArea.containsMouse
    readonly property color foreground: hovered ? Theme.expense : Theme.textSecondary

    implicitWidth: 208
    implicitHeight: 44

    Rectangle {
        objectName: "rowBox"
        anchors.fill: parent
        radius: 12
        color: row.hovered ? Theme.withAlpha(Theme.expense, 0.08) : Theme.withAlpha(Theme.expense, 0)
        Behavior on color {
            ColorAnimation { duration: 120; easing.type: Easing.Linear }
        }
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }

    TintedIcon {
        objectName: "icon"
        x: 12
        y: 13
        width: 18
        height: 18
        name: "box-arrow-right"
        color: row.foreground
        Accessible.role: Accessible.Graphic
        Accessible.name: ""
    }

    Text {
        objectName: "label"
        x: 41
        width: row.width - 41 - 12
        height: 44
        text: qsTr("Uitloggen")
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        font.pixelSize: 14
        font.weight: Font.Medium
        color: row.foreground
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
