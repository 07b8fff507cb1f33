import QtQuick
import Tellura
import Tellura.App

// The user's picture, covering the 52 px avatar circle and cut round.
PictureItem {
    id: picture
    // The session of the signed-in user, read untyped: tools know no QML type for QImage.
    required property var session

    objectName: "ProfileAvatarPicture"
    x: 0
    y: 0
    width: 52
    height: 52
    fillMode: PictureItem.Cover
    circular: true
    Accessible.role: Accessible.Graphic
    Accessible.name: ""

    // Tools know no QML type for QImage, so the picture is handed over by property name.
    Binding {
        target: picture
        property: "image"
        value: picture.session.avatar_image
    }
}
