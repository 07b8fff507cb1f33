pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// The frame both savings dialogs share: the dimmed window, a fixed white card in its middle, the dialog's
// cells stacked from the top, the red message line while there is a message, and at the card's bottom the
// "Annuleren" and primary buttons. While `busy` both buttons fade and stop reacting; a click on the dimmed
// area closes the dialog at any time, also while a request runs, and a click on the card does nothing.
Item {
    id: root

    property real card_width: 400
    property real card_height: 270
    property bool busy: false
    property string message: ""
    property string primary_text: ""
    // The dialog's own cells (heading, labels, fields); the frame adds the message and the button row.
    default property alias cells: cellColumn.data
    // Further secondary buttons that follow "Annuleren" in the button row, 10 apart (the entry dialog's
    // delete button); the primary button keeps the row's right end.
    property alias footer_extra: footerExtra.data

    signal close_requested()
    signal submit_requested()

    readonly property real content_width: card_width - 52

    DialogBackdrop {
        objectName: "overlay"
        anchors.fill: parent
        onDismissed: root.close_requested()
    }

    ShadowRect {
        objectName: "cardShadow"
        anchors.fill: card
        radius: 18
        offsetY: 12
        blur: 40
        color: Theme.withAlphaByte(Theme.black, 0x33)
    }

    Rectangle {
        id: card
        objectName: "card"
        x: Math.round((root.width - root.card_width) / 2)
        y: Math.round((root.height - root.card_height) / 2)
        width: root.card_width
        height: root.card_height
        radius: 18
        color: Theme.white
        // Content taller than the card (a very long message) stays inside it.
        clip: true

        MouseArea {
            objectName: "cardArea"
            anchors.fill: parent
            onClicked: {}
        }

        ColumnLayout {
            objectName: "cardColumn"
            x: 26
            y: 26
            width: root.content_width
            height: root.card_height - 52
            spacing: 10

            ColumnLayout {
                id: cellColumn
                Layout.fillWidth: true
                spacing: 10
            }

            // Created while there is a message; it gives up height first when the card is too short, so
            // the fields and the buttons stay reachable.
            Repeater {
                model: root.message !== "" ? 1 : 0
                delegate: Text {
                    objectName: "message"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 0
                    Layout.preferredHeight: implicitHeight
                    clip: true
                    text: root.message
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    color: Theme.expense
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Item {
                objectName: "spacer"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 0
                Layout.preferredHeight: 0
            }

            Item {
                objectName: "buttonRow"
                Layout.fillWidth: true
                Layout.minimumHeight: 46
                Layout.preferredHeight: 46
                Layout.maximumHeight: 46

                Rectangle {
                    id: cancelButton
                    objectName: "cancelButton"
                    width: cancelLabel.implicitWidth + 28
                    height: 38
                    radius: 10
                    border.width: 1
                    border.color: Theme.separator
                    opacity: root.busy ? 0.55 : 1
                    color: cancelArea.containsMouse && !root.busy ? Theme.lightFill : "transparent"

                    Behavior on color {
                        ColorAnimation { duration: Theme.fieldFadeDuration; easing.type: Easing.Linear }
                    }

                    MouseArea {
                        id: cancelArea
                        objectName: "pointerArea"
                        anchors.fill: parent
                        enabled: !root.busy
                        hoverEnabled: true
                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: root.close_requested()
                    }

                    Text {
                        id: cancelLabel
                        objectName: "label"
                        x: 14
                        height: 38
                        text: qsTr("Annuleren")
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.textSecondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                Row {
                    id: footerExtra
                    objectName: "footerExtra"
                    x: cancelButton.width + 10
                    spacing: 10
                }

                PrimaryButton {
                    objectName: "primaryButton"
                    x: parent.width - width
                    width: 150
                    height: 46
                    enabled: !root.busy
                    opacity: root.busy ? 0.55 : 1
                    text: root.primary_text
                    onClicked: root.submit_requested()
                }
            }
        }
    }
}
