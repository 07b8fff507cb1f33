import QtQuick
import Tellura

// The accent person icon shown while there is no picture of the user; its ring is the circle's edge.
TintedIcon {
    objectName: "AvatarFallbackIcon"
    width: 30
    height: 30
    name: "person-circle"
    color: Theme.accent
    Accessible.role: Accessible.Graphic
    Accessible.name: ""
}
