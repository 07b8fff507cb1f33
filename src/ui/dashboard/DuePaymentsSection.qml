import QtQuick
import Tellura
import Tellura.App

// The month's expenses that are still to be paid.
PaymentsSection {
    id: section

    required property DashboardState dashboard
    required property TransactionActions actions

    section_title: qsTr("Te voldoen")
    empty_text: qsTr("Geen openstaande betalingen")
    rows: dashboard.due_payments
    status_icon: Theme.icon("clock")
    badge_color: Theme.warning

    onEdit_requested: transaction_id => section.actions.edit(transaction_id)
    // A pay click acts only when the window's row-action gate admits it.
    onPaid_toggle_requested: (occurrence_date, transaction_id, paid) =>
                             section.actions.set_paid(occurrence_date, transaction_id, paid)
}
