pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The receipts page: a header with the title and the upload button, the core's message about the last
// upload, one row of three cards per receipt group and, while there are no groups, the empty-state card.
// Everything shown lives in the receipts state it is given; the page only counts the groups and hands each to
// its row.
// The page host gives the page its width and takes its implicit height.
Item {
    id: page
    objectName: "ReceiptsPage"

    // The width of the page's column, which the banner, the rows and the empty state span.
    readonly property real content_width: width

    required property ReceiptsState receipts

    readonly property RowListModel _groups: receipts.receipt_groups
    readonly property int _group_count: _groups.count
    readonly property bool _uploading: receipts.receipt_uploading
    readonly property string _message: receipts.receipts_message

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    // Rows of cards do not shrink below their cards' minimum widths (see ReceiptGroup).
    Layout.minimumWidth: column.implicitWidth
    Layout.preferredHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: page.width
        spacing: 16

        Item {
            objectName: "header"
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            implicitWidth: title.implicitWidth + uploadButton.width

            Text {
                id: title
                objectName: "title"
                x: 0
                width: Math.max(0, parent.width - uploadButton.width)
                height: parent.height
                text: qsTr("Bonnetjes")
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontTitle
                font.weight: Font.ExtraBold
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            PrimaryButton {
                id: uploadButton
                objectName: "uploadButton"
                x: parent.width - width
                y: 0
                // 210 wide, or wider where the label needs it.
                width: fitted_width(210)
                height: 46
                // Busy is shown and enforced here: the button takes no click until the upload has ended.
                enabled: !page._uploading
                opacity: page._uploading ? 0.55 : 1.0
                text: page._uploading ? qsTr("Uploaden...") : qsTr("+ Bonnetje uploaden")
                onClicked: page.receipts.add_receipt()
            }
        }

        // Zero or one banner: created while there is a message, destroyed when it is cleared.
        Repeater {
            model: page._message !== "" ? 1 : 0
            delegate: ReceiptsMessageBanner {
                Layout.fillWidth: true
                message: page._message
                is_error: page.receipts.receipts_message_is_error
            }
        }

        Repeater {
            objectName: "groupRepeater"
            model: page._groups
            delegate: ReceiptGroup {
                Layout.fillWidth: true
                // Acts only when the window's row-action gate admits it: the reload after a removal moves the
                // next receipt here.
                onRemove_requested: transaction_id => page.receipts.delete_receipt(transaction_id)
            }
        }

        Repeater {
            model: page._group_count === 0 ? 1 : 0
            delegate: ReceiptsEmptyState {
                Layout.fillWidth: true
                onAdd_receipt_requested: page.receipts.add_receipt()
            }
        }
    }
}
