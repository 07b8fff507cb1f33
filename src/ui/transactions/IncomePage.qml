import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "inkomsten".
Item {
    objectName: "IncomePage"
    implicitHeight: 400
}
