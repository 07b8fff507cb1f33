pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The savings goals: a header with the new-goal button, the three totals, and one card per goal in the order
// the core wrote them (or the empty state while there is none). The page keeps nothing of its own; every
// reload of the goals replaces the model and the cards follow it.
Item {
    id: root

    required property SavingsState savings
    readonly property real spacing: 16
    readonly property real card_minimum_width: 170
    // Three totals cards of at least 170 and their two gaps; the shell widens its viewport for it.
    readonly property real minimum_width: 3 * card_minimum_width + 2 * spacing

    implicitWidth: Math.max(minimum_width, header.implicitWidth)
    implicitHeight: column.implicitHeight
    Layout.minimumWidth: minimum_width

    ColumnLayout {
        id: column
        width: root.width
        spacing: root.spacing

        Item {
            id: header
            objectName: "header"
            Layout.fillWidth: true
            implicitWidth: Math.max(title.implicitWidth, subtitle.implicitWidth) + newGoalButton.width
            implicitHeight: Math.max(titleColumn.implicitHeight, newGoalButton.height)

            Column {
                id: titleColumn
                objectName: "titleColumn"
                width: Math.max(0, header.width - newGoalButton.width)
                height: header.height
                spacing: 2

                Text {
                    id: title
                    objectName: "title"
                    width: parent.width
                    text: qsTr("Sparen")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 24
                    font.weight: Font.ExtraBold
                    color: Theme.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Text {
                    id: subtitle
                    objectName: "subtitle"
                    width: parent.width
                    text: qsTr("Beheer je spaardoelen en bekijk je voortgang")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 13
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            PrimaryButton {
                id: newGoalButton
                objectName: "newGoalButton"
                x: header.width - width
                y: 0
                // 190 wide, or wider where the label needs it.
                width: fitted_width(190)
                height: 46
                text: qsTr("+ Nieuw spaardoel")
                onClicked: root.savings.open_new_goal()
            }
        }

        Item {
            id: totals
            objectName: "totalsRow"
            Layout.fillWidth: true
            Layout.minimumWidth: root.minimum_width
            implicitHeight: 124

            readonly property list<real> _preferred: [totalCard.implicitWidth, activeCard.implicitWidth,
                completedCard.implicitWidth]
            readonly property list<real> _widths: RowShare.share(
                _preferred, [root.card_minimum_width, root.card_minimum_width, root.card_minimum_width],
                width - 2 * root.spacing)

            TotalsCard {
                id: totalCard
                objectName: "totalSavedCard"
                x: 0
                width: totals._widths[0]
                height: 124
                caption: qsTr("Totaal gespaard")
                value: root.savings.savings_total_text
                accent: Theme.accent
                icon: Theme.icon("piggy-bank-fill")
                icon_color: Theme.income
            }

            TotalsCard {
                id: activeCard
                objectName: "activeGoalsCard"
                x: totalCard.x + totalCard.width + root.spacing
                width: totals._widths[1]
                height: 124
                caption: qsTr("Actieve doelen")
                value: root.savings.active_goals_count_text
                accent: Theme.income
                icon: Theme.icon("arrow-repeat")
                icon_color: Theme.accent
            }

            TotalsCard {
                id: completedCard
                objectName: "completedGoalsCard"
                x: activeCard.x + activeCard.width + root.spacing
                width: totals._widths[2]
                height: 124
                caption: qsTr("Voltooide doelen")
                value: root.savings.completed_goals_count_text
                accent: Theme.warning
                icon: Theme.icon("check-circle")
                icon_color: Theme.income
            }
        }

        Text {
            objectName: "listCaption"
            Layout.fillWidth: true
            text: qsTr("Spaardoelen")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 16
            font.weight: Font.Bold
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            id: goalRepeater
            model: root.savings.savings_goals
            delegate: SavingsGoalCard {
                id: card
                objectName: "goalCard"
                required property var model
                required property int index
                Layout.fillWidth: true
                goal: card.model
                // The handlers read the card's own row, so a reload between press and release cannot
                // send another goal's id.
                onDeposit_requested: root.savings.open_transfer(card.goal.name_text, card.goal.goal_id, true)
                onWithdraw_requested: root.savings.open_transfer(card.goal.name_text, card.goal.goal_id, false)
                // Acts only when the window's row-action gate admits it: the reload after a deletion moves the
                // next goal here.
                onDelete_requested: root.savings.delete_goal(card.goal.goal_id)
            }
        }

        // A Repeater of zero or one: created when the list empties, destroyed when its first goal arrives.
        Repeater {
            model: goalRepeater.count === 0 ? 1 : 0
            delegate: SavingsEmptyState {
                Layout.fillWidth: true
                onAdd_goal_requested: root.savings.open_new_goal()
            }
        }
    }
}
