pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The form that adds a cost or an income, or edits or deletes one. Every field is typed straight into its
// `form`, which the core filled before opening; it checks nothing itself: saving (`submit_requested`) and
// deleting (`delete_requested`) are its host's to hand over to the core, which answers with a message, the
// saving state or by closing the dialog.
DialogFrame {
    id: root

    required property EntryDialogState form
    // The id is a 64-bit integer, which the tools of this Qt version know no QML type for; it reads as a number.
    readonly property bool editing: form.entry_id > 0 // qmllint disable type
    readonly property bool income: form.entry_kind === "income"

    signal delete_requested()

    objectName: "TransactionDialog"
    card_width: 460
    card_height: 560
    heading_text: editing ? (income ? qsTr("Inkomst bewerken") : qsTr("Kost bewerken"))
                          : (income ? qsTr("Inkomst toevoegen") : qsTr("Kost toevoegen"))
    busy: form.transaction_saving
    message: form.entry_message
    // The busy captions stay Dutch in every language.
    primary_text: editing ? (busy ? "Opslaan…" : qsTr("Opslaan")) : (busy ? "Toevoegen…" : qsTr("Toevoegen"))
    onClose_requested: form.transaction_dialog_open = false

    footer_extra: Repeater {
        model: root.editing ? 1 : 0
        delegate: TransactionDialogDeleteButton {
            objectName: "TransactionDialogDeleteButton"
            busy: root.busy
            onClicked: root.delete_requested()
        }
    }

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

    component Choice: SelectBox {
        Layout.fillWidth: true
        Layout.minimumWidth: 160
        Layout.minimumHeight: 32
    }

    FieldLabel {
        objectName: "descriptionLabel"
        text: qsTr("Omschrijving")
    }

    SavingsTextField {
        objectName: "descriptionField"
        Layout.fillWidth: true
        Layout.minimumHeight: 42
        busy: root.busy
        text: root.form.entry_description
        placeholder: root.income ? qsTr("Bijv. Salaris, Freelance") : qsTr("Bijv. Huur, Boodschappen")
        onEdited: value => root.form.entry_description = value
    }

    FieldLabel {
        objectName: "amountLabel"
        text: qsTr("Bedrag")
    }

    SavingsTextField {
        objectName: "amountField"
        Layout.fillWidth: true
        Layout.minimumHeight: 42
        busy: root.busy
        text: root.form.entry_amount_text
        placeholder: "0,00"
        onEdited: value => root.form.entry_amount_text = value
    }

    FieldLabel {
        objectName: "dateLabel"
        text: qsTr("Datum")
    }

    SavingsTextField {
        objectName: "dateField"
        Layout.fillWidth: true
        Layout.minimumHeight: 42
        busy: root.busy
        text: root.form.entry_date
        placeholder: "2026-05-21"
        onEdited: value => root.form.entry_date = value
    }

    FieldLabel {
        objectName: "categoryLabel"
        text: qsTr("Categorie")
    }

    // The categories may arrive while the dialog is open; the selector keeps the window's index inside them.
    Choice {
        objectName: "categorySelector"
        enabled: !root.busy
        model: root.form.category_options
        current_index: root.form.entry_category_index
        onCurrent_index_edited: index => root.form.entry_category_index = index
    }

    FieldLabel {
        objectName: "recurrenceLabel"
        text: qsTr("Herhaling")
    }

    Choice {
        objectName: "recurrenceSelector"
        enabled: !root.busy
        // Index 0 is one-time, then the interval codes 1 to 7 in their fixed order.
        model: [RecurrenceLabels.recurrence_label_by_code(0), RecurrenceLabels.recurrence_label_by_code(1),
            RecurrenceLabels.recurrence_label_by_code(2), RecurrenceLabels.recurrence_label_by_code(3),
            RecurrenceLabels.recurrence_label_by_code(4), RecurrenceLabels.recurrence_label_by_code(5),
            RecurrenceLabels.recurrence_label_by_code(6), RecurrenceLabels.recurrence_label_by_code(7)]
        current_index: root.form.entry_recurrence_index
        onCurrent_index_edited: index => root.form.entry_recurrence_index = index
    }
}
