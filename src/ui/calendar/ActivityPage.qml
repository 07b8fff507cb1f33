import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "activiteiten".
Item {
    objectName: "ActivityPage"
    implicitHeight: 400
}
