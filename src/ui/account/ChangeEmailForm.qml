import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// A new e-mail address, confirmed with the current password. Both texts go to the core as typed; its checks
// and the answer appear in the page's message banner. The inputs keep what was typed either way.
ProfileCard {
    id: form
    objectName: "ChangeEmailForm"

    required property AccountState account

    ProfileCardTitle {
        objectName: "title"
        text: qsTr("E-mailadres wijzigen")
    }

    ProfileFieldLabel {
        objectName: "emailLabel"
        text: qsTr("Nieuw e-mailadres")
    }

    ProfileFormInput {
        id: emailInput
        objectName: "emailInput"
        Layout.fillWidth: true
        placeholder_text: qsTr("naam@voorbeeld.nl")
    }

    ProfileFieldLabel {
        objectName: "passwordLabel"
        text: qsTr("Huidig wachtwoord")
    }

    ProfileFormInput {
        id: passwordInput
        objectName: "passwordInput"
        Layout.fillWidth: true
        password: true
        placeholder_text: qsTr("Voer je huidige wachtwoord in")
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
            text: qsTr("Wijzig e-mail")
            onClicked: form.account.change_email(emailInput.text, passwordInput.text)
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
        }
    }
}
