import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "kosten".
Item {
    objectName: "ExpensesPage"
    implicitHeight: 400
}
