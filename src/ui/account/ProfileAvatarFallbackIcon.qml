import QtQuick
import Tellura

// The person icon that stands in the avatar circle while the user has no picture.
TintedIcon {
    objectName: "ProfileAvatarFallbackIcon"
    x: 11
    y: 11
    width: 30
    height: 30
    name: "person-circle"
    color: Theme.accent
    Accessible.role: Accessible.Graphic
    Accessible.name: ""
}
