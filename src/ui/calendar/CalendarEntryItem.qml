import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The dots under a day's number: green for income, then grey when every expense is paid or red when one is
// still due (those two never show together). A day shows at most two dots, however many entries it has.
Row {
    id: root

    property calendar_day day

    spacing: 2
    height: 4
    Layout.minimumHeight: 4
    Layout.maximumHeight: 4
    Layout.minimumWidth: implicitWidth

    CalendarEntryMarker {
        objectName: "incomeMarker"
        visible: root.day.has_income
        color: Theme.income
    }
    CalendarEntryMarker {
        objectName: "paidMarker"
        visible: root.day.has_expenses && !root.day.has_expense_due
        color: Theme.textSecondary
    }
    CalendarEntryMarker {
        objectName: "dueMarker"
        visible: root.day.has_expense_due
        color: Theme.expense
    }
}
