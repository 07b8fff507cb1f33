import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "inzicht".
Item {
    objectName: "InsightsPage"
    implicitHeight: 400
}
