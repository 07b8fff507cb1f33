import QtQuick
import Tellura
import Tellura.App

// A day's signed net amount at the bottom of its cell: green when the day nets to zero or more, otherwise red
// while one of its expenses is still due and grey when all are paid. Cut with an ellipsis in a narrow cell.
Text {
    id: root

    property calendar_day day

    // An ellipsis, or the whole text when that is narrower: how far the cell may squeeze this line.
    readonly property real minimum_width: Math.min(ellipsis.advanceWidth, implicitWidth)

    text: day.amount_text
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    maximumLineCount: 1
    font.pixelSize: 10
    font.weight: Font.Bold
    color: day.net_non_negative ? Theme.income : day.has_expense_due ? Theme.expense : Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextMetrics {
        id: ellipsis
        font: root.font
        text: "…"
    }
}
