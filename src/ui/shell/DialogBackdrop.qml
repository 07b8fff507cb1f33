import QtQuick

// The dimmed layer under a dialog's card. It takes every click that misses the card, so nothing beneath the
// dialog can be clicked, and reports it as `dismissed`; the dialog closes itself by clearing its flag. It
// also keeps the pointer to itself: the page beneath sees no hover, shows no cursor of its own and does not
// scroll.
Rectangle {
    id: backdrop

    signal dismissed()

    color: "#70000000"

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.ArrowCursor
        onClicked: backdrop.dismissed()
        onWheel: wheel => wheel.accepted = true
    }
}
