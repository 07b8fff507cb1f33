pragma ComponentBehavior: Bound

import QtQuick

// The 30 px circle of the account button. Exactly one of picture and fallback icon exists: switching
// `has_avatar` destroys the one and creates the other afresh.
Item {
    id: circle

    property bool has_avatar: false
    property var avatar_image

    implicitWidth: 30
    implicitHeight: 30

    Loader {
        active: circle.has_avatar
        sourceComponent: AvatarImage {
            source_image: circle.avatar_image
        }
    }

    Loader {
        active: !circle.has_avatar
        sourceComponent: AvatarFallbackIcon {}
    }
}
