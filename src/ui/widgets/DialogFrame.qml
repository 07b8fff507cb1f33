pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tellura
import Tellura.App

// The frame the three dialogs share: the dimmed window, a fixed white card in its middle, the heading, the
// dialog's cells stacked from the top, the red message line while there is a message, and at the card's
// bottom the "Annuleren" and primary buttons. While `busy` both buttons fade and stop reacting; a click on
// the dimmed area closes the dialog at any time, also while a request runs, and a click on the card does
// nothing.
//
// The dialog owns the keyboard while it exists: it takes the focus from the page (no field is focused at
// first), Tab stays among its own fields, and the page gets its focus back when the dialog goes. Nothing of
// the pointer (hover, cursor, wheel) reaches the page through the dimmed area.
//
// The card never grows: when heading and message need more room than the card has, they give it up, the
// heading by whole lines down to one, cut with an ellipsis (the whole heading shows as a tool tip), the
// message by whole lines down to one, scrolling. The fields and the buttons keep their sizes.
FocusScope {
    id: root

    property real card_width: 400
    property real card_height: 270
    property bool busy: false
    property string heading_text: ""
    property int heading_pixel_size: 20
    // The transfer dialog's heading wraps onto as many lines as the card has room for; the others keep
    // theirs on one line.
    property bool heading_wraps: false
    property string message: ""
    property string primary_text: ""
    // The dialog's own cells (labels, fields); the frame adds heading, message and button row.
    default property alias cells: cellColumn.data
    // Further secondary buttons that follow "Annuleren" in the button row, 10 apart (the entry dialog's
    // delete button); the primary button keeps the row's right end.
    property alias footer_extra: footerExtra.data

    signal close_requested()
    signal submit_requested()

    readonly property real content_width: card_width - 52

    // Height that heading and message share: the card's content less the cells, the button row and the
    // gaps (10 after the heading and before the message, 20 between the last cell and the button row).
    readonly property real _text_room: card_height - 52 - cellColumn.implicitHeight - 10 - 20 - 46
                                       - (message !== "" ? 10 : 0)
    readonly property real _heading_line: headingProbe.lineCount > 0
                                          ? headingProbe.implicitHeight / headingProbe.lineCount : 0
    readonly property real _message_line: messageProbe.lineCount > 0
                                          ? messageProbe.implicitHeight / messageProbe.lineCount : 0
    // The message comes first (it is what the user has to act on), leaving the heading its first line.
    readonly property real _message_height: {
        if (message === "" || _message_line <= 0)
            return 0;
        const lines = Math.floor((_text_room - _heading_line) / _message_line + 0.001);
        return Math.min(messageProbe.implicitHeight, Math.max(1, lines) * _message_line);
    }
    readonly property int _heading_lines: {
        if (!heading_wraps || _heading_line <= 0)
            return 1;
        const lines = Math.floor((_text_room - _message_height) / _heading_line + 0.001);
        return Math.max(1, Math.min(headingProbe.lineCount, lines));
    }

    // Whoever had the keyboard before the dialog came; Qt clears this when that item goes first.
    property Item _focus_before: null

    Component.onCompleted: {
        _focus_before = Window.activeFocusItem;
        root.forceActiveFocus();
        // Opened by a click, the dialog takes no press of that double click.
        SurfacePressGuard.opened();
    }
    Component.onDestruction: {
        if (_focus_before)
            _focus_before.forceActiveFocus();
    }

    // The next (or previous) item of the window's focus chain that lies inside the dialog.
    function _step_focus(forward: bool) {
        let next = Window.activeFocusItem;
        for (let guard = 0; next && guard < 200; ++guard) {
            next = next.nextItemInFocusChain(forward);
            for (let up = next; up; up = up.parent) {
                if (up === card) {
                    next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                    return;
                }
            }
        }
    }

    // Tab would otherwise walk on into the page behind the dialog.
    Shortcut {
        sequences: ["Tab"]
        onActivated: root._step_focus(true)
    }
    Shortcut {
        sequences: ["Backtab"]
        onActivated: root._step_focus(false)
    }

    // Unseen measures of the whole heading and message at the content width.
    Text {
        id: headingProbe
        visible: false
        width: root.content_width
        text: root.heading_text
        textFormat: Text.PlainText
        wrapMode: root.heading_wraps ? Text.Wrap : Text.NoWrap
        font: heading.font
    }
    Text {
        id: messageProbe
        visible: false
        width: root.content_width
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
    }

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
        // Nothing of the content is ever drawn outside the card.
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

            Text {
                id: heading
                objectName: "heading"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                text: root.heading_text
                textFormat: Text.PlainText
                // Left also when a goal's name in it is written right to left.
                horizontalAlignment: Text.AlignLeft
                wrapMode: root.heading_wraps ? Text.Wrap : Text.NoWrap
                maximumLineCount: root._heading_lines
                elide: Text.ElideRight
                font.pixelSize: root.heading_pixel_size
                font.weight: Font.ExtraBold
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                HoverHandler {
                    id: headingHover
                }

                // Over the heading and no wider than the card.
                ToolTip {
                    objectName: "headingToolTip"
                    x: (heading.width - width) / 2
                    width: Math.min(implicitWidth, root.card_width)
                    visible: headingHover.hovered && heading.truncated
                    delay: 400
                    text: heading.text
                }
            }

            ColumnLayout {
                id: cellColumn
                Layout.fillWidth: true
                spacing: 10
            }

            // Created while there is a message: as many whole lines as the card has room for, the rest
            // reached by scrolling.
            Repeater {
                model: root.message !== "" ? 1 : 0
                delegate: Flickable {
                    id: messageArea
                    objectName: "messageArea"
                    readonly property bool scrolls: messageProbe.implicitHeight > root._message_height + 0.5
                    Layout.fillWidth: true
                    Layout.preferredHeight: root._message_height
                    contentWidth: width
                    contentHeight: messageText.implicitHeight
                    clip: true
                    interactive: scrolls
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {
                        objectName: "messageScrollBar"
                        policy: messageArea.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    Text {
                        id: messageText
                        objectName: "message"
                        width: messageArea.width - (messageArea.scrolls ? 12 : 0)
                        text: root.message
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.expense
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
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
                    // 150 wide, or wider where the label needs it.
                    width: Math.max(150, implicitWidth)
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
