import QtQuick
import Tellura

// The account button: avatar, the user's name and the product name. It leads to the account page, and
// shows a light accent fill while that page is open.
Item {
    id: button

    property string user_name: ""
    property bool has_avatar: false
    // The user's picture (a QImage: untyped, QML has no type that names it).
    property var avatar_image
    property bool on_account_page: false

    signal clicked()

    readonly property bool hovered: touchArea.containsMouse

    implicitWidth: 208
    implicitHeight: 58

    Rectangle {
        objectName: "buttonBox"
        anchors.fill: parent
        radius: 12
        color: button.hovered ? Theme.withAlpha(Theme.accent, 0.08)
                              : button.on_account_page ? Theme.withAlpha(Theme.accent, 0.10) : Theme.lightFill
        Behavior on color {
            ColorAnimation { duration: 120; easing.type: Easing.Linear }
        }
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    AvatarCircle {
        objectName: "avatarCircle"
        x: 10
        y: 10
        width: 30
        height: 30
        has_avatar: button.has_avatar
        avatar_image: button.avatar_image
    }

    // The two lines stand together in the middle of a 38 px column that starts level with the avatar.
    Column {
        x: 50
        y: 10 + (38 - height) / 2
        width: button.width - 50 - 10

        Text {
            objectName: "nameLine"
            width: parent.width
            text: button.user_name !== "" ? button.user_name : "Mijn account"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "productLine"
            width: parent.width
            text: "Tellura"
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
