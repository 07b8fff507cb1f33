pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The account page: the message line of its forms (while there is a message), the account summary, and the
// cards for the budget-period start day, the e-mail address and the password. It loads nothing itself: it
// shows what the last dashboard load and the last form result wrote into its account state. The page host gives
// the page its width and takes its implicit height.
Item {
    id: page
    objectName: "ProfilePage"

    required property AccountState account
    // The signed-in user's name and picture.
    required property SessionState session

    readonly property string _message: account.profile_message

    // The widest card at its own minimum; the page host widens its viewport for it.
    readonly property real minimum_width: Math.max(summaryCard.minimum_width, periodForm.minimum_width,
                                                   emailForm.minimum_width, passwordForm.minimum_width)

    implicitHeight: column.implicitHeight
    Layout.preferredHeight: column.implicitHeight
    Layout.minimumWidth: minimum_width

    ColumnLayout {
        id: column
        width: page.width
        spacing: 16

        // Zero or one banner: created while there is a message, destroyed when it is cleared.
        Repeater {
            model: page._message !== "" ? 1 : 0
            delegate: ProfileMessageBanner {
                Layout.fillWidth: true
                message: page._message
                is_error: page.account.profile_message_is_error
            }
        }

        ProfileSummaryCard {
            id: summaryCard
            Layout.fillWidth: true
            account: page.account
            session: page.session
        }

        PeriodStartDayForm {
            id: periodForm
            Layout.fillWidth: true
            account: page.account
        }

        ChangeEmailForm {
            id: emailForm
            Layout.fillWidth: true
            account: page.account
        }

        ChangePasswordForm {
            id: passwordForm
            Layout.fillWidth: true
            account: page.account
        }
    }
}
