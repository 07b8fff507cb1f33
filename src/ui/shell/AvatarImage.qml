import QtQuick
import Tellura

// The user's own picture, covering the 30 × 30 avatar circle and cut to it; a new picture replaces the shown
// one at once.
PictureItem {
    id: picture

    // The window's avatar_image, handed on by the circle. Untyped: tools know no QML type for QImage, so it
    // reaches `image` through a Binding, which they do not check either.
    required property var avatar_image

    objectName: "AvatarImage"
    width: 30
    height: 30
    fillMode: PictureItem.Cover
    circular: true
    Accessible.role: Accessible.Graphic
    Accessible.name: ""

    Binding {
        target: picture
        property: "image"
        value: picture.avatar_image
    }
}
