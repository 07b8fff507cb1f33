import QtQuick
import QtQuick.Layouts
import Tellura

// The card shown for a page id without a page of its own: the title of that id (the product name for such
// ids) and a line saying the page is coming soon.
Item {
    id: page

    required property string page_id

    objectName: "ComingSoonPage"
    implicitHeight: 170
    Layout.minimumHeight: 170
    Layout.maximumHeight: 170
    Layout.minimumWidth: Math.max(heading.implicitWidth, message.implicitWidth) + 48

    ShadowRect {
        anchors.fill: card
        radius: 16
        offsetY: 1
        blur: 3
        color: Theme.cardShadow
        hollow: true
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: 16
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        Column {
            x: 24
            y: (card.height - height) / 2
            width: card.width - 48
            spacing: 8

            Text {
                id: heading
                objectName: "heading"
                width: parent.width
                text: PageTitles.page_title(page.page_id)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                font.pixelSize: 18
                font.weight: Font.Bold
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                id: message
                objectName: "message"
                width: parent.width
                text: qsTr("Deze pagina komt binnenkort.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                font.pixelSize: 13
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
