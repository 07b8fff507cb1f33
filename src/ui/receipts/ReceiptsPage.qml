import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "bonnetjes".
Item {
    objectName: "ReceiptsPage"
    implicitHeight: 400
}
