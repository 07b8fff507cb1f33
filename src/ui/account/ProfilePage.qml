import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "profiel".
Item {
    objectName: "ProfilePage"
    implicitHeight: 400
}
