import QtQuick
import Tellura

// A transaction row's button that archives the transaction ("Archiveer") or, in the archived list, takes it
// out of the archive ("Herstel"). It only reports the click; the row asks for the opposite of `archived`.
// Its hover look switches at once, without a fade.
Rectangle {
    id: root

    // The row is shown in the list of archived entries.
    property bool archived: false
    readonly property bool hovered: area.containsMouse
    readonly property color _tone: archived ? Theme.income : Theme.warning

    signal clicked()

    // 90 wide while the label, centred at its natural size, fits inside; a longer label gets its own width
    // with a padding of 12 on either side.
    implicitWidth: label.implicitWidth <= 90 ? 90 : label.implicitWidth + 24
    implicitHeight: 30
    radius: 8
    color: hovered ? Theme.withAlpha(_tone, 0.1) : Theme.withAlpha(_tone, 0)
    border.width: 1
    border.color: hovered ? _tone : Theme.separator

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
        text: root.archived ? qsTr("Herstel") : qsTr("Archiveer")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        color: root.archived ? Theme.income : Theme.textSecondary
    }
}
