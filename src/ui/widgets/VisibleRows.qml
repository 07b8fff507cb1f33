pragma ComponentBehavior: Bound

import QtQuick
import Tellura
import Tellura.App

// A column of equally high rows of a list model, as tall as all of them together, in which only the rows that
// can be seen (and one more on either side) have an item. The items of rows that scroll out of view are
// filled with the rows that scroll in, so a list of thousands costs what a screenful costs.
//
// The delegate gets the roles of its row, `model` and `row_index`; the column places it at its row and gives
// it the column's width.
Item {
    id: root

    // A list model of the window (its rows and `count`).
    property RowListModel rows: null
    property real row_height: 60
    property Component delegate: null

    readonly property int row_count: rows ? rows.count : 0
    // The largest `minimum_width` of the rows that have an item (the rows in view), for a host that widens
    // to its content.
    readonly property real widest_minimum: {
        let widest = 0;
        const items = children;
        for (let i = 0; i < items.length; ++i) {
            const minimum = items[i]["minimum_width"];
            if (typeof minimum === "number")
                widest = Math.max(widest, minimum);
        }
        return widest;
    }

    implicitHeight: row_count * row_height

    VisibleSpan {
        id: span
        objectName: "visibleSpan"
        width: root.width
        height: root.height
    }

    RowWindowModel {
        id: shownRows
        source: root.rows
        start: Math.floor(span.visibleTop / root.row_height) - 1
        length: span.visibleBottom > span.visibleTop ? Math.ceil(span.viewportHeight / root.row_height) + 2 : 0
    }

    Repeater {
        objectName: "rowRepeater"
        model: shownRows
        delegate: root.delegate
        onItemAdded: (index, item) => {
            item.width = Qt.binding(() => root.width);
            item.y = Qt.binding(() => item["row_index"] * root.row_height);
        }
    }
}
