import QtQuick

// The dimmed layer under a dialog's card. It takes every click that misses the card, so nothing beneath the
// dialog can be clicked, and reports it as `dismissed`; the dialog closes itself by clearing its flag.
Rectangle {
    id: backdrop

    signal dismissed()

    color: "#70000000"

    MouseArea {
        anchors.fill: parent
        onClicked: backdrop.dismissed()
    }
}
