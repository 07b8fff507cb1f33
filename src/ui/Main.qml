import QtQuick

Window {
    width: 1200
    height: 800
    title: "Tellura"
}
