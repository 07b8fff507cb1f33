import QtQuick
import Tellura
import Tellura.App

// The sign-in screen: user name or e-mail and password on a centred card. It checks nothing itself: it
// reports the form (`login_requested`), and the core's handler of the host's request_login validates, shows
// its message in auth_message and sets auth_busy while the request runs. Every instance starts with an empty
// password, and with the user name of a sign-in whose two-factor step ended (login_user_text, empty
// otherwise), so the user only types the password again.
Item {
    id: screen
    objectName: "LoginScreen"

    required property SessionState session

    readonly property bool busy: session.auth_busy
    readonly property string message: session.auth_message

    signal login_requested(string user_name, string password)

    function submit() {
        if (screen.busy)
            return
        screen.login_requested(userName.text, password.text)
    }

    AuthScreenFrame {
        anchors.fill: parent
        card_height: 446
        spacing: 11

        LogoImage {
            objectName: "logo"
            width: 352
            height: 46
            source: "qrc:/qt/qml/Tellura/images/logo.png"
            decodedHeight: 46
            Accessible.role: Accessible.Graphic
            Accessible.name: ""
        }

        Text {
            objectName: "title"
            width: 352
            text: qsTr("Welkom terug")
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.accent
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
        }

        Text {
            objectName: "subtitle"
            width: 352
            text: qsTr("Log in op je Tellura account")
            font.pixelSize: Theme.fontBody
            font.weight: Font.Normal
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
        }

        Item {
            width: 352
            height: 6
        }

        Text {
            objectName: "user_label"
            width: 352
            text: qsTr("E-mail of gebruikersnaam")
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Normal
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignLeft
        }

        AuthInputBox {
            id: userName
            objectName: "user_box"
            width: 352
            busy: screen.busy
            // The typed text sits one pixel above the hint's centre line.
            text_area_height: 40
            placeholder: InputPlaceholder {
                text: qsTr("Gebruikersnaam of e-mail")
            }
            // Enter in the user name goes on to the password rather than signing in with half a form.
            onAccepted: password.input.forceActiveFocus(Qt.TabFocusReason)
            // Read once: what the user types from here on is the form's own.
            Component.onCompleted: text = screen.session.login_user_text
        }

        Text {
            objectName: "password_label"
            width: 352
            text: qsTr("Wachtwoord")
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Normal
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignLeft
        }

        AuthInputBox {
            id: password
            objectName: "password_box"
            width: 352
            busy: screen.busy
            password: true
            text_area_height: 40
            placeholder: InputPlaceholder {
                text: qsTr("Je wachtwoord")
            }
            onAccepted: screen.submit()
        }

        // Takes room in the column only while there is a message.
        FormMessage {
            objectName: "message_slot"
            text: screen.message
            visible: text !== ""
        }

        Item {
            width: 352
            height: 2
        }

        AuthButton {
            objectName: "submit"
            width: 352
            height: 46
            busy: screen.busy
            text: screen.busy ? qsTr("Inloggen...") : qsTr("Inloggen →")
            onClicked: screen.submit()
        }
    }
}
