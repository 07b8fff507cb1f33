import QtQuick
import Tellura

// A transaction row's button that marks the occurrence paid ("Betalen") or, once paid, due again
// ("Herstellen"). It only reports the click; the row's host decides what to ask the core.
Rectangle {
    id: root

    // The row's occurrence is paid.
    property bool paid: false
    readonly property bool hovered: area.containsMouse

    signal clicked()

    // 92 wide while the label, centred at its natural size, fits inside; a longer label gets its own width
    // with a padding of 12 on either side.
    implicitWidth: label.implicitWidth <= 92 ? 92 : label.implicitWidth + 24
    implicitHeight: 30
    radius: 8
    color: paid ? (hovered ? Theme.hoverFill : Theme.lightFill)
                : Theme.withAlpha(Theme.accent, hovered ? 0.2 : 0.1)

    Behavior on color {
        ColorAnimation { duration: Theme.hoverFadeDuration; easing.type: Easing.Linear }
    }

    MouseArea {
        id: area
        objectName: "pointerArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    Text {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        text: root.paid ? qsTr("Herstellen") : qsTr("Betalen")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        color: root.paid ? Theme.textSecondary : Theme.accent
    }
}
