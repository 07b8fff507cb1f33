pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tellura
import Tellura.App

// The form that adds a cost or an income, or edits or deletes one. Every field is typed straight into the
// window's properties, which the core filled before opening; it checks nothing itself: saving and deleting
// hand over to the core, which answers with a message, the saving state or by closing the dialog.
SavingsDialogFrame {
    id: root

    readonly property var form: MainWindow.entry
    readonly property bool editing: form.entry_id > 0
    readonly property bool income: form.entry_kind === "income"

    objectName: "TransactionDialog"
    card_width: 460
    card_height: 560
    busy: form.transaction_saving
    message: form.entry_message
    // The busy captions stay Dutch in every language.
    primary_text: editing ? (busy ? "Opslaan…" : qsTr("Opslaan")) : (busy ? "Toevoegen…" : qsTr("Toevoegen"))
    onClose_requested: form.transaction_dialog_open = false
    onSubmit_requested: MainWindow.save_transaction()

    footer_extra: Repeater {
        model: root.editing ? 1 : 0
        delegate: TransactionDialogDeleteButton {
            objectName: "TransactionDialogDeleteButton"
            busy: root.busy
            onClicked: MainWindow.delete_transaction()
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

    component Choice: ComboBox {
        id: choice
        Layout.fillWidth: true
        Layout.minimumWidth: 160
        Layout.minimumHeight: 32
        font.family: Theme.fontFamily
        font.pixelSize: 14
        // Framed like the text fields above it rather than the control's grey block.
        background: Rectangle {
            implicitWidth: 160
            implicitHeight: 42
            radius: 10
            border.width: 1.5
            border.color: choice.activeFocus || choice.popup.visible ? Theme.accent : Theme.separator
            color: choice.enabled ? Theme.white : Theme.busyFieldFill
        }
    }

    Text {
        objectName: "heading"
        Layout.fillWidth: true
        Layout.minimumHeight: implicitHeight
        text: root.editing ? (root.income ? qsTr("Inkomst bewerken") : qsTr("Kost bewerken"))
                           : (root.income ? qsTr("Inkomst toevoegen") : qsTr("Kost toevoegen"))
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 20
        font.weight: Font.ExtraBold
        color: Theme.textPrimary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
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

    Choice {
        id: categoryChoice
        objectName: "categorySelector"
        enabled: !root.busy
        model: root.form.category_options
        currentIndex: root.form.entry_category_index
        onActivated: index => root.form.entry_category_index = index
        // The categories may arrive while the dialog is open: an index past the new list moves to its
        // last choice (0 for an empty list), and the window follows. A new model also resets the control's
        // own index once the model is in, so the window's index is shown again after that.
        onModelChanged: followNewList.restart()

        Timer {
            id: followNewList
            interval: 0
            onTriggered: {
                const last = Math.max(0, categoryChoice.count - 1);
                if (root.form.entry_category_index > last)
                    root.form.entry_category_index = last;
                categoryChoice.currentIndex = Qt.binding(() => root.form.entry_category_index);
            }
        }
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
        currentIndex: root.form.entry_recurrence_index
        onActivated: index => root.form.entry_recurrence_index = index
    }
}
