pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The form that makes a new savings goal: name, target amount and an optional target date, typed straight
// into its `form`. It checks nothing itself: "Opslaan" (`submit_requested`) is its host's to hand over to the
// core, which answers with a message, the saving state or by closing the dialog.
DialogFrame {
    id: root

    required property SavingsDialogsState form

    objectName: "SavingsGoalDialog"
    card_width: 440
    card_height: 416
    heading_text: qsTr("Nieuw spaardoel")
    busy: form.savings_goal_saving
    message: form.savings_goal_message
    primary_text: busy ? qsTr("Opslaan…") : qsTr("Opslaan")
    onClose_requested: form.savings_goal_dialog_open = false

    component FieldLabel: Text {
        Layout.fillWidth: true
        Layout.minimumHeight: implicitHeight
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    FieldLabel {
        objectName: "nameLabel"
        text: qsTr("Naam")
    }

    SavingsTextField {
        objectName: "nameField"
        Layout.fillWidth: true
        Layout.minimumHeight: 42
        busy: root.busy
        text: root.form.goal_name
        placeholder: qsTr("bv. Vakantie")
        onEdited: value => root.form.goal_name = value
    }

    FieldLabel {
        objectName: "targetLabel"
        text: qsTr("Doelbedrag (€)")
    }

    SavingsTextField {
        objectName: "targetField"
        Layout.fillWidth: true
        Layout.minimumHeight: 42
        busy: root.busy
        text: root.form.goal_target_text
        placeholder: "1000"
        onEdited: value => root.form.goal_target_text = value
    }

    FieldLabel {
        objectName: "deadlineLabel"
        text: qsTr("Streefdatum (optioneel, JJJJ-MM-DD)")
    }

    SavingsTextField {
        objectName: "deadlineField"
        Layout.fillWidth: true
        Layout.minimumHeight: 42
        busy: root.busy
        text: root.form.goal_deadline
        placeholder: "2026-12-31"
        onEdited: value => root.form.goal_deadline = value
    }
}
