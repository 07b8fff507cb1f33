import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "jaar".
Item {
    objectName: "YearOverviewPage"
    implicitHeight: 400
}
