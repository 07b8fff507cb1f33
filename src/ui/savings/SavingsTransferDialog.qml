pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// Deposits into or withdraws from one savings goal; `transfer_is_deposit` picks the heading and the button.
// The primary button (`submit_requested`) is its host's to hand over to the core, which reads the amount, the
// goal and the direction and answers with a message, the busy state or by closing the dialog.
DialogFrame {
    id: root

    required property SavingsDialogsState form

    objectName: "SavingsTransferDialog"
    card_width: 400
    card_height: 270
    heading_text: Placeholders.fill(form.transfer_is_deposit ? qsTr("Inleggen in {}") : qsTr("Opnemen van {}"),
                                    [form.transfer_goal_name])
    heading_pixel_size: 18
    heading_wraps: true
    busy: form.savings_transfer_busy
    message: form.savings_transfer_message
    primary_text: busy ? qsTr("Bezig…") : form.transfer_is_deposit ? qsTr("Inleggen") : qsTr("Opnemen")
    onClose_requested: form.savings_transfer_dialog_open = false

    Text {
        objectName: "amountLabel"
        Layout.fillWidth: true
        Layout.minimumHeight: implicitHeight
        text: qsTr("Bedrag (€)")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SavingsTextField {
        objectName: "amountField"
        Layout.fillWidth: true
        Layout.minimumHeight: 42
        busy: root.busy
        text: root.form.transfer_amount_text
        placeholder: "50"
        onEdited: value => root.form.transfer_amount_text = value
    }
}
