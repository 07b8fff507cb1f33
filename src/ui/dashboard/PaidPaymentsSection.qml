import QtQuick
import Tellura
import Tellura.App

// The month's expenses that are already paid.
PaymentsSection {
    id: section

    required property DashboardState dashboard
    required property TransactionActions actions

    section_title: qsTr("Voldaan")
    empty_text: qsTr("Nog geen betalingen voldaan")
    rows: dashboard.paid_payments
    status_icon: Theme.icon("check-circle")
    badge_color: Theme.income

    onEdit_requested: transaction_id => section.actions.edit(transaction_id)
    // A pay click acts only when the window's row-action gate admits it.
    onPaid_toggle_requested: (occurrence_date, transaction_id, paid) =>
                             section.actions.set_paid(occurrence_date, transaction_id, paid)
}
