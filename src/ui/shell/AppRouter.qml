import QtQuick
import Tellura
import Tellura.App

// The whole content of the window: the screen that `screen` names (none for any other value), and above it
// the dialogs whose flags are set, later ones on top. Every slot makes a fresh instance each time it is
// shown, so nothing typed into a screen survives leaving it; what must survive lives in MainWindow.
// (Which page to load when `page` changes is decided by MainWindow itself.)
Item {
    id: router

    Loader {
        objectName: "login_slot"
        anchors.fill: parent
        active: MainWindow.session.screen === PageTable.login_screen
        sourceComponent: LoginScreen {}
    }
    Loader {
        objectName: "twofactor_slot"
        anchors.fill: parent
        active: MainWindow.session.screen === PageTable.two_factor_screen
        source: "TwoFactorScreen.qml"
    }
    Loader {
        objectName: "shell_slot"
        anchors.fill: parent
        active: MainWindow.session.screen === PageTable.shell_screen
        source: "AppShell.qml"
    }
    Loader {
        objectName: "transaction_dialog_slot"
        anchors.fill: parent
        active: MainWindow.entry.transaction_dialog_open
        source: "../transactions/TransactionDialog.qml"
    }
    Loader {
        objectName: "savings_goal_dialog_slot"
        anchors.fill: parent
        active: MainWindow.savings_dialogs.savings_goal_dialog_open
        source: "../savings/SavingsGoalDialog.qml"
    }
    Loader {
        objectName: "savings_transfer_dialog_slot"
        anchors.fill: parent
        active: MainWindow.savings_dialogs.savings_transfer_dialog_open
        source: "../savings/SavingsTransferDialog.qml"
    }
}
