import QtQuick
import Tellura
import Tellura.App

// Asks for the code of the second factor after the service accepted user name and password. The code goes to
// the core as typed (`code_submitted`, which the host hands over); the only way out is the core changing
// `screen`.
Item {
    id: screen
    objectName: "TwoFactorScreen"

    required property SessionState session

    readonly property bool busy: session.auth_busy
    readonly property string message: session.auth_message

    signal code_submitted(string code)

    function submit() {
        if (screen.busy)
            return
        screen.code_submitted(code.text)
    }

    AuthScreenFrame {
        anchors.fill: parent
        card_height: 372
        spacing: 12

        Text {
            objectName: "title"
            width: 352
            text: qsTr("Verificatie vereist")
            font.pixelSize: 20
            font.weight: Font.Bold
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
        }

        Text {
            objectName: "subtitle"
            width: 352
            text: qsTr("Voer de code uit je authenticator app in")
            font.pixelSize: Theme.fontMessage
            font.weight: Font.Normal
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Item {
            width: 352
            height: 6
        }

        AuthInputBox {
            id: code
            objectName: "code_box"
            width: 352
            busy: screen.busy
            placeholder: CodePlaceholder {}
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
            text: screen.busy ? qsTr("Verifiëren...") : qsTr("Verifiëren")
            onClicked: screen.submit()
        }
    }
}
