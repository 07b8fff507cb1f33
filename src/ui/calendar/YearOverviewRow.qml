import QtQuick
import Tellura

// One month of the year table: its name, income, expenses, saved amount and net, the net in bold and green
// or red by its sign. The texts stay centred in the row, 7 px from its top and bottom edges.
Item {
    id: root

    required property int month_index
    required property string income_text
    required property string expenses_text
    required property string saved_text
    required property string net_text
    required property bool net_non_negative
    required property int index

    readonly property real preferred_height: cells.text_line_height + 14
    readonly property real minimum_width: 448 + cells.first_text_width

    implicitHeight: preferred_height

    YearTableCells {
        id: cells
        anchors.fill: parent
        text_y: 7
        text_height: root.height - 14
        vertical_alignment: Text.AlignVCenter
        pixel_size: 13
        texts: [MonthNames.month_name(root.month_index), root.income_text, root.expenses_text,
            root.saved_text, root.net_text]
        colors: [Theme.textPrimary, Theme.income, Theme.expense, Theme.accent,
            root.net_non_negative ? Theme.income : Theme.expense]
        weights: [Font.Normal, Font.Normal, Font.Normal, Font.Normal, Font.Bold]
    }
}
