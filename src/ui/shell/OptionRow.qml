pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// One row of the language list: the language's name and, on the current language, an accent check mark.
Item {
    id: row

    property string label: ""
    property bool current: false

    signal clicked()

    readonly property bool hovered: touchArea.containsMouse

    implicitWidth: 10 + labelText.implicitWidth + (current ? 6 + 12 : 0) + 10
    implicitHeight: 34

    Rectangle {
        objectName: "rowBox"
        anchors.fill: parent
        radius: 7
        color: row.hovered ? Theme.withAlpha(Theme.accent, 0.1)
                           : row.current ? Theme.withAlpha(Theme.accent, 0.06) : "transparent"
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }

    Text {
        id: labelText
        objectName: "label"
        x: 10
        width: (checkMark.count > 0 ? checkMark.itemAt(0).x - 6 : row.width - 10) - x
        height: 34
        text: row.label
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        font.pixelSize: 13
        font.weight: row.current ? Font.DemiBold : Font.Normal
        color: row.current ? Theme.accent : Theme.textPrimary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // The mark exists only on the current row; while absent it takes no room.
    Repeater {
        id: checkMark
        model: row.current ? 1 : 0
        delegate: Text {
            objectName: "OptionRowCheckMark"
            x: row.width - 10 - width
            width: implicitWidth
            height: 34
            text: "✓"
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            color: Theme.accent
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
