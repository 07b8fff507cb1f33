import QtQuick
import QtQuick.Layouts
import Tellura

// The number of entries of a tab's list in a small pill: at least 20 wide, else 10 wider than the number.
Rectangle {
    id: badge
    objectName: "FilterTabCountBadge"

    property int count: 0
    property color text_color: Theme.textSecondary
    property color background_color: Theme.lightFill

    width: Math.max(number.implicitWidth + 10, 20)
    height: 20
    implicitWidth: width
    implicitHeight: 20
    Layout.minimumWidth: width
    Layout.maximumWidth: width
    Layout.preferredHeight: 20
    radius: 10
    color: background_color

    Text {
        id: number
        objectName: "countText"
        x: (badge.width - width) / 2
        y: (20 - height) / 2
        text: String(badge.count)
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBadge
        font.weight: Font.Bold
        color: badge.text_color
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
