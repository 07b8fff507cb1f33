import QtQuick
import Tellura
import Tellura.App

// The month's expenses that are already paid.
PaymentsSection {
    section_title: qsTr("Voldaan")
    empty_text: qsTr("Nog geen betalingen voldaan")
    rows: MainWindow.dashboard.paid_payments
    status_icon: Theme.icon("check-circle")
    badge_color: Theme.income

    onEdit_requested: transaction_id => MainWindow.edit_transaction(transaction_id)
    onPaid_toggle_requested: (occurrence_date, transaction_id, paid) =>
                             MainWindow.set_occurrence_paid(occurrence_date, transaction_id, paid)
}
