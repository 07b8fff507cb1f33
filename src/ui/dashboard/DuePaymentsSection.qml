import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "dashboard".
Item {
    objectName: "DuePaymentsSection"
    implicitHeight: 240
}
