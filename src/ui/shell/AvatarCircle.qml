pragma ComponentBehavior: Bound

import QtQuick

// The 30 px circle of the account button. Exactly one of picture and fallback icon exists: switching
// `has_avatar` destroys the one and creates the other afresh.
Item {
    id: circle

    property bool has_avatar: false
    // The user's picture (the window's avatar_image), shown while `has_avatar` is set. Untyped: QML has no
    // type that names a QImage.
    required property var avatar_image

    implicitWidth: 30
    implicitHeight: 30

    Repeater {
        model: circle.has_avatar ? 1 : 0
        delegate: AvatarImage {
            avatar_image: circle.avatar_image
        }
    }

    Repeater {
        model: circle.has_avatar ? 0 : 1
        delegate: AvatarFallbackIcon {}
    }
}
