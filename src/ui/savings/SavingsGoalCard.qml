pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// One savings goal: piggy-bank tile, name, a check badge once it is completed, the delete button, saved and
// target amounts, the progress bar with its percentage and deadline, and the deposit and withdraw buttons.
// Every text, colour and flag comes from the row as the core computed it; the card only raises its three
// requests, which the page turns into window callbacks.
Item {
    id: root

    // The row (a SavingsGoalRowData, or the repeater's model object that carries its fields).
    property var goal: ({})

    signal deposit_requested()
    signal withdraw_requested()
    signal delete_requested()

    readonly property string name_text: goal?.name_text ?? ""
    readonly property string current_text: goal?.current_text ?? ""
    readonly property string target_text: goal?.target_text ?? ""
    readonly property string percent_text: goal?.percent_text ?? ""
    readonly property string deadline_text: goal?.deadline_text ?? ""
    readonly property color accent_color: goal?.accent_color ?? Theme.accent
    readonly property real progress: Math.max(0, Math.min(1, Number(goal?.progress ?? 0)))
    readonly property bool is_completed: goal?.is_completed ?? false
    readonly property bool is_overdue: goal?.is_overdue ?? false

    readonly property color status_color: is_completed ? Theme.income : Theme.accent
    readonly property color deadline_color: is_overdue ? Theme.expense : Theme.textSecondary
    readonly property real content_width: Math.max(0, width - 32)

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32
    Layout.minimumHeight: implicitHeight
    Layout.preferredHeight: implicitHeight

    // The check badge of a completed goal.
    component SavingsGoalCardPartQ1: Rectangle {
        objectName: "completedBadge"
        implicitWidth: 24
        implicitHeight: 24
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        Layout.alignment: Qt.AlignVCenter
        radius: 12
        color: Theme.income

        Text {
            anchors.centerIn: parent
            text: "✓"
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.white
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // The deadline with its calendar icon, in the colour the card gives it.
    component SavingsGoalCardPartQ2: RowLayout {
        id: deadline

        property string text: ""
        property color tint: Theme.textSecondary

        objectName: "deadlineLine"
        spacing: 4

        TintedIcon {
            objectName: "calendarIcon"
            Layout.preferredWidth: 11
            Layout.preferredHeight: 11
            Layout.alignment: Qt.AlignVCenter
            name: "calendar3"
            color: deadline.tint
            Accessible.role: Accessible.Graphic
            Accessible.name: ""
        }

        Text {
            objectName: "deadlineText"
            Layout.fillHeight: true
            text: deadline.text
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            color: deadline.tint
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // A flat button of the card: a tinted rounded rectangle with a centred label and a hover fade.
    component CardButton: Rectangle {
        id: button

        property string label: ""
        property color label_color: Theme.textSecondary
        property int label_size: 12
        property int label_weight: Font.DemiBold
        property color rest_color: "transparent"
        property color hover_color: "transparent"
        readonly property bool hovered: area.containsMouse
        readonly property alias label_item: labelText

        signal clicked()

        color: hovered ? hover_color : rest_color

        Behavior on color {
            ColorAnimation { duration: Theme.hoverFadeDuration; easing.type: Easing.Linear }
        }

        MouseArea {
            id: area
            objectName: "pointerArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }

        Text {
            id: labelText
            objectName: "label"
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            font.pixelSize: button.label_size
            font.weight: button.label_weight
            color: button.label_color
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    ShadowRect {
        objectName: "shadow"
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 2
        color: Theme.withAlphaByte(Theme.black, 13)
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        // A completed goal is never shown as overdue.
        border.color: Theme.withAlpha(root.is_completed ? Theme.income
                                      : root.is_overdue ? Theme.expense : Theme.separator, 0.5)

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: root.content_width
            spacing: 12

            RowLayout {
                objectName: "headerRow"
                Layout.fillWidth: true
                spacing: 12

                Rectangle {
                    objectName: "iconTile"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    Layout.alignment: Qt.AlignVCenter
                    radius: 12
                    color: Theme.withAlpha(root.status_color, 0.1)

                    TintedIcon {
                        objectName: "icon"
                        x: 11
                        y: 11
                        width: 22
                        height: 22
                        name: "piggy-bank-fill"
                        color: root.status_color
                        Accessible.role: Accessible.Graphic
                        Accessible.name: ""
                    }
                }

                Text {
                    objectName: "name"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: 0
                    text: root.name_text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Repeater {
                    model: root.is_completed ? 1 : 0
                    delegate: SavingsGoalCardPartQ1 {}
                }

                CardButton {
                    id: deleteButton
                    objectName: "deleteButton"
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    Layout.alignment: Qt.AlignVCenter
                    radius: 8
                    label: "✕"
                    label_size: 13
                    label_weight: Font.Normal
                    // The cross turns red at once; only the background fades.
                    label_color: hovered ? Theme.expense : Theme.textSecondary
                    rest_color: Theme.withAlpha(Theme.black, 0)
                    hover_color: Theme.withAlpha(Theme.expense, 0.1)
                    onClicked: root.delete_requested()
                }
            }

            RowLayout {
                objectName: "amountsRow"
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "currentAmount"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: 0
                    text: root.current_text
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: root.is_completed ? Theme.income : Theme.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Text {
                    objectName: "targetAmount"
                    Layout.fillHeight: true
                    text: root.target_text
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 13
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Rectangle {
                objectName: "progressTrack"
                Layout.fillWidth: true
                Layout.preferredHeight: 10
                radius: 5
                color: Theme.lightFill

                Rectangle {
                    objectName: "progressFill"
                    height: 10
                    radius: 5
                    color: root.accent_color
                    width: root.progress * root.content_width

                    Behavior on width {
                        NumberAnimation {
                            duration: 500
                            easing.type: Easing.Bezier
                            easing.bezierCurve: Theme.easeOutCurve
                        }
                    }
                }
            }

            RowLayout {
                objectName: "percentRow"
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "percent"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: 0
                    text: root.percent_text
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: root.accent_color
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Repeater {
                    model: root.deadline_text !== "" ? 1 : 0
                    delegate: SavingsGoalCardPartQ2 {
                        Layout.fillHeight: true
                        text: root.deadline_text
                        tint: root.deadline_color
                    }
                }
            }

            RowLayout {
                objectName: "buttonRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                spacing: 8

                CardButton {
                    objectName: "depositButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    radius: 12
                    label: qsTr("+ Toevoegen")
                    label_color: Theme.accent
                    rest_color: Theme.withAlpha(Theme.accent, 0.1)
                    hover_color: Theme.withAlpha(Theme.accent, 0.2)
                    onClicked: root.deposit_requested()
                }

                CardButton {
                    objectName: "withdrawButton"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 40
                    radius: 12
                    border.width: 1
                    border.color: Theme.cardBorder
                    label: qsTr("Opnemen")
                    label_color: Theme.textSecondary
                    rest_color: Theme.lightFill
                    hover_color: Theme.withAlpha(Theme.textSecondary, 0.1)
                    onClicked: root.withdraw_requested()
                }
            }
        }
    }
}
