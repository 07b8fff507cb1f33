import QtQuick
import Tellura

// The preview of a receipt with a picture: the picture covers the whole preview area, cropped evenly; its
// top corners follow the card's rounding.
Item {
    id: preview
    objectName: "ReceiptCardPreviewB"

    property var picture

    PictureItem {
        id: pictureItem
        objectName: "picture"
        // Inside the card's 1 px border, whose inner corner radius is 11.
        x: 1
        y: 1
        width: preview.width - 2
        height: preview.height - 1
        fillMode: PictureItem.Cover
        radius: 11
        squareBottom: true
        Accessible.role: Accessible.Graphic
        Accessible.name: ""

        // Tools know no QML type for QImage, so the picture is handed over by property name.
        Binding {
            target: pictureItem
            property: "image"
            value: preview.picture
        }
    }
}
