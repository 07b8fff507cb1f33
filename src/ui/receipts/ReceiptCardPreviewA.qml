import QtQuick
import Tellura

// The preview of a PDF receipt: the receipt icon in red over the word "PDF", centred as a group.
Item {
    id: preview
    objectName: "ReceiptCardPreviewA"

    Column {
        y: (preview.height - height) / 2
        width: preview.width
        spacing: 4

        TintedIcon {
            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            name: "receipt"
            color: Theme.expense
            Accessible.role: Accessible.Graphic
            Accessible.name: ""
        }

        Text {
            objectName: "pdfLabel"
            width: parent.width
            text: "PDF"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Normal
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
