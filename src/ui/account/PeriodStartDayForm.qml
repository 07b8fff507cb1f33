import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The budget-period start day. The input is the window's period_start_day_text itself: typing writes it at
// once, and the core's next write (after a dashboard load) replaces what is shown. "Opslaan" hands the text
// as typed to the core, which checks it.
ProfileCard {
    id: form
    objectName: "PeriodStartDayForm"

    required property AccountState account

    ProfileCardTitle {
        objectName: "title"
        text: qsTr("Periodiciteit Startdag")
    }

    ProfileHelpText {
        objectName: "help"
        text: qsTr("Stel in op welke dag van de maand uw budgetperiode begint (1-31)")
    }

    ProfileFieldLabel {
        objectName: "dayLabel"
        text: qsTr("Startdag (1-31)")
    }

    RowLayout {
        objectName: "actionRow"
        Layout.fillWidth: true
        spacing: 10

        ProfileFormInput {
            id: dayInput
            objectName: "dayInput"
            Layout.preferredWidth: 90
            Layout.minimumWidth: 90
            Layout.maximumWidth: 90
            Layout.alignment: Qt.AlignTop
            // No hint: the box shows nothing when emptied.
            placeholder_text: ""
            text: form.account.period_start_day_text
            onText_edited: form.account.period_start_day_text = dayInput.text
        }

        PrimaryButton {
            objectName: "saveButton"
            // 150 wide, or wider where the label needs it.
            Layout.preferredWidth: Layout.minimumWidth
            Layout.minimumWidth: fitted_width(150)
            Layout.maximumWidth: Layout.minimumWidth
            Layout.preferredHeight: 46
            Layout.alignment: Qt.AlignTop
            text: qsTr("Opslaan")
            onClicked: form.account.save_period_start_day(dayInput.text)
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
        }
    }
}
