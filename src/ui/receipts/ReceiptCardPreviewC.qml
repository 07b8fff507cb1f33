import QtQuick
import Tellura

// The preview of a receipt without a picture: a blue receipt icon in the middle of the area.
Item {
    id: preview
    objectName: "ReceiptCardPreviewC"

    TintedIcon {
        objectName: "icon"
        x: (preview.width - 44) / 2
        y: 58
        width: 44
        height: 44
        name: "receipt"
        color: Theme.receiptsColor
        Accessible.role: Accessible.Graphic
        Accessible.name: ""
    }
}
