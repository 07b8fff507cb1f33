import QtQuick
import Tellura

// The user's own picture, covering the 30 × 30 avatar circle and cut to it.
PictureItem {
    id: picture

    // The decoded picture (a QImage); a new one replaces the shown one at once.
    property var source_image

    objectName: "AvatarImage"
    width: 30
    height: 30
    fillMode: PictureItem.Cover
    circular: true
    Accessible.role: Accessible.Graphic
    Accessible.name: ""

    // Tools know no QML type for QImage, so the picture is handed over by property name.
    Binding {
        target: picture
        property: "image"
        value: picture.source_image
    }
}
