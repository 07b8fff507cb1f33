import QtQuick
import Tellura
import Tellura.App

// The deposit and withdraw dialog of a savings goal. For now only its backdrop.
Item {
    objectName: "SavingsTransferDialog"

    DialogBackdrop {
        anchors.fill: parent
        onDismissed: MainWindow.savings_dialogs.savings_transfer_dialog_open = false
    }
}
