import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "sparen".
Item {
    objectName: "SavingsPage"
    implicitHeight: 400
}
