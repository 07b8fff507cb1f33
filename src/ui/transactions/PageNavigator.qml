pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// "‹", the page pill "n / m" and "›". A button at the end of the range is dimmed and ignores the pointer.
Item {
    id: nav
    objectName: "PageNavigator"

    property int page_number: 1
    property int page_count: 1

    signal previous_requested()
    signal next_requested()

    implicitWidth: row.implicitWidth
    implicitHeight: 56
    Layout.preferredWidth: implicitWidth
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth

    component ArrowButton: Item {
        id: arrow

        property string glyph: ""
        property bool enabled_look: true
        signal activated()

        Layout.preferredWidth: 34
        Layout.minimumWidth: 34
        Layout.maximumWidth: 34
        Layout.preferredHeight: 56
        opacity: enabled_look ? 1.0 : 0.3

        Rectangle {
            objectName: "arrowBody"
            y: 11
            width: 34
            height: 34
            radius: 8
            color: arrowArea.containsMouse && arrow.enabled_look ? Theme.withAlpha(Theme.accent, 0.1) : Theme.lightFill

            Behavior on color {
                ColorAnimation { duration: Theme.hoverFadeDuration; easing.type: Easing.Linear }
            }

            MouseArea {
                id: arrowArea
                objectName: "arrowArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: arrow.enabled_look ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    if (arrow.enabled_look)
                        arrow.activated();
                }
            }

            Text {
                anchors.centerIn: parent
                text: arrow.glyph
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Bold
                color: arrowArea.containsMouse && arrow.enabled_look ? Theme.accent : Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    RowLayout {
        id: row
        height: 56
        spacing: 8

        ArrowButton {
            objectName: "previousButton"
            glyph: "‹"
            enabled_look: nav.page_number > 1
            onActivated: nav.previous_requested()
        }

        Item {
            Layout.preferredWidth: pill.width
            Layout.preferredHeight: 56

            Rectangle {
                id: pill
                objectName: "pagePill"
                y: 13
                width: pageText.implicitWidth + 24
                height: 30
                radius: 8
                color: Theme.withAlpha(Theme.accent, 0.1)

                Text {
                    id: pageText
                    objectName: "pageText"
                    x: 12
                    height: 30
                    text: nav.page_number + " / " + nav.page_count
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontMessage
                    font.weight: Font.DemiBold
                    color: Theme.accent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        ArrowButton {
            objectName: "nextButton"
            glyph: "›"
            enabled_look: nav.page_number < nav.page_count
            onActivated: nav.next_requested()
        }
    }
}
