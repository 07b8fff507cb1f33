import QtQuick
import Tellura
import Tellura.App

// Asks for the code of the second factor after the service accepted user name and password. The code goes to
// the core as typed; the only way out is the core changing `screen`.
Item {
    id: screen
    objectName: "TwoFactorScreen"

    readonly property bool busy: MainWindow.session ? MainWindow.session.auth_busy : false
    readonly property string message: MainWindow.session ? MainWindow.session.auth_message : ""

    function submit() {
        if (screen.busy)
            return
        MainWindow.verify_two_factor_code(code.text)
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

        Loader {
            objectName: "message_slot"
            width: 352
            active: screen.message !== ""
            visible: active
            sourceComponent: FormMessage {}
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
