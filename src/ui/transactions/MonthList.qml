pragma ComponentBehavior: Bound

import QtQuick
import Tellura
import Tellura.App

// The card with the rows of the selected list, in model order under an accent stripe. It shows what it is
// given and hands each row's request on; the page exists only while the list has rows.
Item {
    id: card
    objectName: "MonthList"

    property RowListModel rows: null
    // The archived list: rows offer restore instead of archive and no pay action.
    property bool archived_list: false

    signal set_entry_archived(double transaction_id, bool archived)
    signal edit_entry(double transaction_id)
    signal set_entry_paid(string occurrence_date, double transaction_id, bool paid)

    // The stripe and the widest row's fixed parts, of the rows in view (the only ones with an item);
    // descriptions give way.
    readonly property real minimum_width: 3 + rowColumn.widest_minimum

    implicitHeight: rowColumn.implicitHeight + 16
    height: implicitHeight

    ShadowRect {
        objectName: "cardShadow"
        anchors.fill: parent
        radius: Theme.cardRadius
        offsetY: 1
        blur: 3
        color: Theme.cardShadow
        hollow: true
    }

    Rectangle {
        objectName: "card"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder
    }

    CardAccentEdge {
        objectName: "accentStripe"
        width: 3
        height: card.height
        color: Theme.accent
    }

    // Only the rows in view have an item, so "Alles" on a long list costs what a screenful costs.
    VisibleRows {
        id: rowColumn
        objectName: "rowColumn"
        x: 3
        y: 8
        width: card.width - 3
        rows: card.rows
        delegate: TransactionRow {
            required property var model
            required property int row_index
            objectName: "TransactionRow"
            row: model ?? ({})
            archived: card.archived_list
            onClicked: card.edit_entry(model.id)
            onPay_clicked: card.set_entry_paid(model.date, model.id, !model.is_paid)
            onArchive_clicked: archived => card.set_entry_archived(model.id, archived)
        }
    }
}
