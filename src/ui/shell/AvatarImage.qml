import QtQuick
import Tellura
import Tellura.App

// The user's own picture from the window root, covering the 30 × 30 avatar circle and cut to it; a new
// picture replaces the shown one at once.
PictureItem {
    id: picture

    // Read untyped: tools know no QML type for QImage.
    readonly property var session: MainWindow.session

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
        value: picture.session.avatar_image
    }
}
