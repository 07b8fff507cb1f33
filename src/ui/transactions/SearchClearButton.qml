import QtQuick
import QtQuick.Layouts
import Tellura

// "✕" at the right end of the search box while it holds text; the page empties the input on a click.
Rectangle {
    id: button
    objectName: "SearchClearButton"

    signal clicked()

    implicitWidth: 30
    implicitHeight: 30
    Layout.minimumWidth: 30
    Layout.maximumWidth: 30
    Layout.minimumHeight: 30
    Layout.maximumHeight: 30
    radius: 8
    color: area.containsMouse ? Theme.withAlpha(Theme.separator, 0.4) : Theme.withAlpha(Theme.black, 0)

    Behavior on color {
        ColorAnimation { duration: Theme.hoverFadeDuration; easing.type: Easing.Linear }
    }

    MouseArea {
        id: area
        objectName: "clearArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    Text {
        x: (30 - width) / 2
        y: (30 - height) / 2
        text: "✕"
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
