import QtQuick
import Tellura
import Tellura.App

// The dialog that adds or edits a cost or an income entry. For now only its backdrop.
Item {
    objectName: "TransactionDialog"

    DialogBackdrop {
        anchors.fill: parent
        onDismissed: MainWindow.entry.transaction_dialog_open = false
    }
}
