pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The account page: the message line of its forms (while there is a message), the account summary, and the
// cards for the budget-period start day, the e-mail address and the password. It loads nothing itself: it
// shows what the last dashboard load and the last form result wrote into the window. The page host gives
// the page its width and takes its implicit height.
Item {
    id: page
    objectName: "ProfilePage"

    readonly property string _message: MainWindow.account ? MainWindow.account.profile_message : ""

    implicitHeight: column.implicitHeight
    Layout.preferredHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: page.width
        spacing: 16

        // Zero or one banner: created while there is a message, destroyed when it is cleared.
        Repeater {
            model: page._message !== "" ? 1 : 0
            delegate: ProfileMessageBanner {
                Layout.fillWidth: true
            }
        }

        ProfileSummaryCard {
            Layout.fillWidth: true
        }

        PeriodStartDayForm {
            Layout.fillWidth: true
        }

        ChangeEmailForm {
            Layout.fillWidth: true
        }

        ChangePasswordForm {
            Layout.fillWidth: true
        }
    }
}
