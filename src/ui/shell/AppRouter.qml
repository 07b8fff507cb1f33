import QtQuick
import Tellura
import Tellura.App

// The whole content of the window: the screen that `screen` names (none for any other value), and above it
// the dialogs whose flags are set, later ones on top. Every slot makes a fresh instance each time it is
// shown, so nothing typed into a screen survives leaving it; what must survive lives in MainWindow. Each
// screen and dialog gets its state from here and reports its requests here, which hands them to MainWindow.
// (Which page to load when `page` changes is decided by MainWindow itself.)
//
// All but the sign-in screen are loaded by URL when first shown, so that their types do not load at
// start-up; their inputs are the initial properties of setSource and their requests reach the
// Connections below.
Item {
    id: router

    Loader {
        objectName: "login_slot"
        anchors.fill: parent
        active: MainWindow.session.screen === PageTable.login_screen
        sourceComponent: LoginScreen {
            session: MainWindow.session
            onLogin_requested: (user_name, password) => MainWindow.request_login(user_name, password)
        }
    }
    Loader {
        id: twoFactorSlot
        objectName: "twofactor_slot"
        anchors.fill: parent
        active: MainWindow.session.screen === PageTable.two_factor_screen
        Component.onCompleted: setSource("TwoFactorScreen.qml", { session: MainWindow.session })
    }
    Connections {
        target: twoFactorSlot.item
        function onCode_submitted(code: string) { MainWindow.verify_two_factor_code(code) }
    }
    Loader {
        objectName: "shell_slot"
        anchors.fill: parent
        active: MainWindow.session.screen === PageTable.shell_screen
        source: "AppShell.qml"
    }
    Loader {
        id: transactionDialogSlot
        objectName: "transaction_dialog_slot"
        anchors.fill: parent
        active: MainWindow.entry.transaction_dialog_open
        Component.onCompleted: setSource("../transactions/TransactionDialog.qml", { form: MainWindow.entry })
    }
    Connections {
        target: transactionDialogSlot.item
        function onSubmit_requested() { MainWindow.save_transaction() }
        function onDelete_requested() { MainWindow.delete_transaction() }
    }
    Loader {
        id: savingsGoalDialogSlot
        objectName: "savings_goal_dialog_slot"
        anchors.fill: parent
        active: MainWindow.savings_dialogs.savings_goal_dialog_open
        Component.onCompleted: setSource("../savings/SavingsGoalDialog.qml",
                                         { form: MainWindow.savings_dialogs })
    }
    Connections {
        target: savingsGoalDialogSlot.item
        function onSubmit_requested() { MainWindow.save_savings_goal() }
    }
    Loader {
        id: savingsTransferDialogSlot
        objectName: "savings_transfer_dialog_slot"
        anchors.fill: parent
        active: MainWindow.savings_dialogs.savings_transfer_dialog_open
        Component.onCompleted: setSource("../savings/SavingsTransferDialog.qml",
                                         { form: MainWindow.savings_dialogs })
    }
    Connections {
        target: savingsTransferDialogSlot.item
        function onSubmit_requested() { MainWindow.submit_savings_transfer() }
    }
}
