import QtQuick
import Tellura
import Tellura.App

// The month's expenses that are still to be paid.
PaymentsSection {
    section_title: qsTr("Te voldoen")
    empty_text: qsTr("Geen openstaande betalingen")
    rows: MainWindow.dashboard.due_payments
    status_icon: Theme.icon("clock")
    badge_color: Theme.warning

    onEdit_requested: transaction_id => MainWindow.edit_transaction(transaction_id)
    onPaid_toggle_requested: (occurrence_date, transaction_id, paid) =>
                             MainWindow.set_occurrence_paid(occurrence_date, transaction_id, paid)
}
