pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// What a page shows in place of a list with nothing in it: an icon in a coloured circle, a grey message and,
// as the host chooses, a hint line, a gradient action button or the archive hint. The panel draws no
// background of its own; the host gives it its width and height, and the content is centred vertically
// between 48 px paddings.
//
// At most one line follows the message besides the button: the action button hides the archive hint, and
// the archive hint hides the hint line.
Item {
    id: root

    property url icon
    property color icon_background: "transparent"
    property color icon_color: Theme.textSecondary
    property string message: ""
    property string hint_text: ""
    property bool show_action: false
    property string action_text: ""
    property bool show_archive_hint: false
    property string archive_text_before: ""
    property string archive_text_after: ""

    signal action_clicked()

    readonly property bool _hintShown: !show_archive_hint && hint_text !== ""
    readonly property bool _actionShown: show_action
    readonly property bool _archiveShown: !show_action && show_archive_hint

    readonly property real _archiveRowWidth: archiveRepeater.count > 0 ? archiveRepeater.itemAt(0).implicitWidth : 0

    readonly property real _hintWidth: hintRepeater.count > 0 ? hintRepeater.itemAt(0)?.implicitWidth ?? 0 : 0
    readonly property real _actionWidth: actionRepeater.count > 0 ? actionRepeater.itemAt(0)?.implicitWidth ?? 0 : 0

    // Every line stays on one line, so the widest of them is the least width that shows them whole.
    implicitWidth: Math.max(56, messageText.implicitWidth, _hintWidth, _actionWidth, _archiveRowWidth)
    implicitHeight: 48 + column.implicitHeight + 48
    Layout.minimumWidth: implicitWidth
    Layout.minimumHeight: implicitHeight
    Layout.preferredHeight: implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        height: implicitHeight
        y: 48 + Math.max(0, (root.height - 96 - implicitHeight) / 2)
        spacing: 12

        Item {
            objectName: "iconRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 56

            Rectangle {
                objectName: "iconCircle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                radius: 28
                color: root.icon_background

                TintedIcon {
                    objectName: "icon"
                    x: 16
                    y: 16
                    width: 24
                    height: 24
                    source: root.icon
                    color: root.icon_color
                    Accessible.role: Accessible.Graphic
                    Accessible.name: ""
                }
            }
        }

        Text {
            id: messageText
            objectName: "message"
            Layout.fillWidth: true
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontBody
            font.weight: Font.Medium
            color: Theme.textSecondary
        }

        // Each conditional line is a Repeater of zero or one: the line is created when its condition turns
        // true and destroyed when it turns false, and while absent takes neither room nor spacing.
        Repeater {
            id: hintRepeater
            model: root._hintShown ? 1 : 0
            delegate: Text {
                objectName: "EmptyStateHint"
                Layout.fillWidth: true
                text: root.hint_text
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
            }
        }

        Repeater {
            id: actionRepeater
            model: root._actionShown ? 1 : 0
            delegate: Item {
                objectName: "EmptyStateActionButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 46
                implicitWidth: actionButton.width

                PrimaryButton {
                    id: actionButton
                    objectName: "actionButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    // 240 wide, or wider where the label needs it.
                    width: fitted_width(240)
                    height: 46
                    text: root.action_text
                    onClicked: root.action_clicked()
                }
            }
        }

        Repeater {
            id: archiveRepeater
            model: root._archiveShown ? 1 : 0
            delegate: Item {
                objectName: "EmptyStateArchiveHint"
                Layout.fillWidth: true
                implicitWidth: archiveRow.implicitWidth
                implicitHeight: archiveRow.implicitHeight

                RowLayout {
                    id: archiveRow
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: parent.height
                    spacing: 5

                    Text {
                        objectName: "archiveTextBefore"
                        Layout.alignment: Qt.AlignVCenter
                        text: root.archive_text_before
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                    }

                    TintedIcon {
                        objectName: "archiveIcon"
                        Layout.alignment: Qt.AlignVCenter
                        Layout.preferredWidth: 13
                        Layout.preferredHeight: 13
                        name: "archive"
                        color: Theme.textSecondary
                        Accessible.role: Accessible.Graphic
                        Accessible.name: ""
                    }

                    Text {
                        objectName: "archiveTextAfter"
                        Layout.alignment: Qt.AlignVCenter
                        text: root.archive_text_after
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}
