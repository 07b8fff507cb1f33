pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The dashboard's first section: the month it shows, arrows to step a month back or forward, the custom
// budget period under the month when there is one, and the button for a new expense. It keeps nothing of its
// own; the core moves the month and writes the texts. The page host gives it its width.
Item {
    id: root

    required property DashboardState dashboard

    readonly property string month_caption: MonthNames.month_name(dashboard.dashboard_month_index)
                                            + " " + dashboard.dashboard_year_text
    readonly property string period_text: dashboard.dashboard_period_text
    readonly property string new_entry_text: qsTr("+ Nieuwe kost")

    signal previous_month_requested()
    signal next_month_requested()
    signal new_entry_requested()

    onPrevious_month_requested: dashboard.show_previous_month()
    onNext_month_requested: dashboard.show_next_month()
    onNew_entry_requested: dashboard.add_expense()

    // 180 wide, or wider where the label needs it in the current language.
    readonly property real _buttonWidth: newEntryButton.fitted_width(180)
    readonly property real _spacing: 12
    // The card's own minimum: the stripe, the two arrows with their padding and spacing, and no caption.
    readonly property real minimum_width: 3 + 124 + _spacing + _buttonWidth

    implicitWidth: minimum_width
    implicitHeight: 64
    Layout.minimumWidth: minimum_width

    ShadowRect {
        anchors.fill: card
        color: Theme.cardShadow
        radius: Theme.cardRadius
        offsetY: 1
        blur: 3
        hollow: true
    }

    Rectangle {
        id: card
        objectName: "monthCard"
        x: 0
        y: 0
        width: Math.max(0, root.width - root._spacing - root._buttonWidth)
        height: 64
        color: Theme.white
        radius: Theme.cardRadius
        border.width: 1
        border.color: Theme.cardBorder

        CardAccentStripe {
            anchors.fill: parent
            color: Theme.accent
        }

        Item {
            id: navigation
            objectName: "navigationRow"
            x: 3
            width: card.width - 3
            height: 64

            MonthArrowButton {
                objectName: "previousMonthButton"
                x: 10
                y: 10
                glyph: "‹"
                onClicked: root.previous_month_requested()
            }

            Item {
                id: centre
                objectName: "centreColumn"
                x: 62
                y: 10
                width: Math.max(0, navigation.width - 124)
                height: 44

                // The caption and the period line under it, centred together. The column measures itself,
                // so no binding reads the period line that the repeater makes and destroys.
                Column {
                    id: block
                    objectName: "captionBlock"
                    y: Math.round((centre.height - height) / 2)
                    width: centre.width
                    spacing: 1

                    Text {
                        id: caption
                        objectName: "monthCaption"
                        width: block.width
                        text: root.month_caption
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.DemiBold
                        color: root.dashboard.dashboard_is_current_month ? Theme.accent : Theme.textPrimary
                    }

                    Repeater {
                        objectName: "periodSlot"
                        model: root.period_text !== "" ? 1 : 0
                        delegate: Text {
                            objectName: "MonthHeaderCell"
                            width: block.width
                            text: root.dashboard.dashboard_period_text
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            wrapMode: Text.NoWrap
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                        }
                    }
                }
            }

            MonthArrowButton {
                objectName: "nextMonthButton"
                x: navigation.width - 54
                y: 10
                glyph: "›"
                onClicked: root.next_month_requested()
            }
        }
    }

    PrimaryButton {
        id: newEntryButton
        objectName: "newEntryButton"
        x: card.width + root._spacing
        y: 0
        width: root._buttonWidth
        height: 46
        text: root.new_entry_text
        onClicked: root.new_entry_requested()
    }
}
