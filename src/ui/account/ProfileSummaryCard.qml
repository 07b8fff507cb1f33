pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// Who is signed in: the avatar (picture or person icon) beside the name and e-mail address, and below them
// the counts of cost and income entries, all as the last dashboard load wrote them.
ProfileCard {
    id: summary
    objectName: "ProfileSummaryCard"

    required property AccountState account
    required property SessionState session

    readonly property bool _has_avatar: session.has_avatar
    readonly property string _user_name: session.user_name

    RowLayout {
        objectName: "summaryRow"
        Layout.fillWidth: true
        spacing: 14

        Rectangle {
            objectName: "avatarCircle"
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            Layout.minimumWidth: 52
            Layout.maximumWidth: 52
            Layout.minimumHeight: 52
            Layout.maximumHeight: 52
            Layout.alignment: Qt.AlignTop
            radius: 26
            color: Theme.withAlpha(Theme.accent, 0.14)

            // Exactly one of the two: created and destroyed as has_avatar changes.
            Repeater {
                model: summary._has_avatar ? 1 : 0
                delegate: ProfileAvatarPicture {
                    session: summary.session
                }
            }
            Repeater {
                model: summary._has_avatar ? 0 : 1
                delegate: ProfileAvatarFallbackIcon {}
            }
        }

        ColumnLayout {
            objectName: "nameColumn"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 3

            Text {
                objectName: "name"
                Layout.fillWidth: true
                // Only the empty text counts as no name; a name of spaces is shown as it is.
                text: summary._user_name !== "" ? summary._user_name : qsTr("Mijn account")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontTitle
                font.weight: Font.ExtraBold
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "email"
                Layout.fillWidth: true
                text: summary.account.user_email
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontMessage
                font.weight: Font.Normal
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Text {
        objectName: "counts"
        Layout.fillWidth: true
        text: summary.account.account_counts_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Normal
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
