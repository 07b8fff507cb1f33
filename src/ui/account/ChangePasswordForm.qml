import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The current and a new password. Both go to the core as typed (it checks the length); the page's message
// banner shows its answer. The inputs keep their text until the page is left.
ProfileCard {
    id: form
    objectName: "ChangePasswordForm"

    required property AccountState account

    ProfileCardTitle {
        objectName: "title"
        text: qsTr("Wachtwoord wijzigen")
    }

    ProfileFieldLabel {
        objectName: "currentLabel"
        text: qsTr("Huidig wachtwoord")
    }

    ProfileFormInput {
        id: currentInput
        objectName: "currentInput"
        Layout.fillWidth: true
        password: true
        placeholder_text: qsTr("Huidig wachtwoord")
    }

    ProfileFieldLabel {
        objectName: "newLabel"
        text: qsTr("Nieuw wachtwoord")
    }

    ProfileFormInput {
        id: newInput
        objectName: "newInput"
        Layout.fillWidth: true
        password: true
        placeholder_text: qsTr("Nieuw wachtwoord (min. 12 tekens)")
    }

    Text {
        objectName: "help"
        Layout.fillWidth: true
        text: qsTr("Je wachtwoord is gehasht met bcrypt — niemand bij ons kan het lezen. Wijzig regelmatig voor extra veiligheid.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBadge
        font.weight: Font.Normal
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    RowLayout {
        objectName: "buttonRow"
        Layout.fillWidth: true
        spacing: 0

        PrimaryButton {
            objectName: "submitButton"
            // 200 wide, or wider where the label needs it.
            Layout.preferredWidth: Layout.minimumWidth
            Layout.minimumWidth: fitted_width(200)
            Layout.maximumWidth: Layout.minimumWidth
            Layout.preferredHeight: 46
            text: qsTr("Wijzig wachtwoord")
            onClicked: form.account.change_password(currentInput.text, newInput.text)
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
        }
    }
}
