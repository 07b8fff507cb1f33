import QtQuick
import Tellura
import Tellura.App

// The new savings goal dialog. For now only its backdrop.
Item {
    objectName: "SavingsGoalDialog"

    DialogBackdrop {
        anchors.fill: parent
        onDismissed: MainWindow.savings_dialogs.savings_goal_dialog_open = false
    }
}
