import QtQuick

// One dot of a day's marker row: 4 × 4, round, in its variant's colour.
Rectangle {
    implicitWidth: 4
    implicitHeight: 4
    width: 4
    height: 4
    radius: 2
    border.width: 0
}
