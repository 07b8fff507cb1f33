import QtQuick

// Stand-in until the page itself lands: the page host creates it while `page` is "kalender".
Item {
    objectName: "CalendarPage"
    implicitHeight: 400
}
