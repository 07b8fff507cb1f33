import QtQuick
import Tellura

// The language row of the sidebar: a globe and the picker button that names the current language. The
// button only reports its click; the shell opens the list above it.
Item {
    id: row

    property list<string> language_model: []
    property int language_index: 0

    signal picker_clicked()

    readonly property alias button: pickerButton
    readonly property bool hovered: touchArea.containsMouse

    implicitWidth: 208
    implicitHeight: 36

    TintedIcon {
        objectName: "globeIcon"
        x: 9
        y: 10
        width: 16
        height: 16
        name: "globe"
        color: Theme.textSecondary
        Accessible.role: Accessible.Graphic
        Accessible.name: ""
    }

    Rectangle {
        id: pickerButton
        objectName: "pickerButton"
        x: 33
        width: row.width - 33 - 4
        height: 36
        radius: 9
        border.width: 1
        color: row.hovered ? Theme.lightFill : Theme.white
        border.color: row.hovered ? Theme.withAlpha(Theme.accent, 0.5) : Theme.withAlpha(Theme.separator, 0.6)
        Behavior on color {
            ColorAnimation { duration: 120; easing.type: Easing.Linear }
        }
        Behavior on border.color {
            ColorAnimation { duration: 120; easing.type: Easing.Linear }
        }

        MouseArea {
            id: touchArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.picker_clicked()
        }

        Text {
            objectName: "currentLanguage"
            x: 11
            width: caret.x - 8 - x
            height: 36
            text: row.language_index >= 0 && row.language_index < row.language_model.length
                  ? row.language_model[row.language_index] : ""
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            font.pixelSize: 13
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            id: caret
            objectName: "caret"
            x: pickerButton.width - 9 - width
            width: implicitWidth
            height: 36
            text: "▾"
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
