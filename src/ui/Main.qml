import QtQuick
import Tellura
import Tellura.App

// The one window of the program. Everything it shows comes from MainWindow; the router picks the screen.
// A plain Window: the controls' modules load only with the first screen that has a control (a drop-down, a
// dialog, the language list), not with the sign-in screen; they take the application's font ("Inter").
Window {
    id: window

    width: 1200
    height: 800
    minimumWidth: 940
    minimumHeight: 600
    title: "Tellura"

    // The shell's background; the sign-in screens paint their own over the whole window.
    Rectangle {
        objectName: "windowBackground"
        anchors.fill: parent
        visible: MainWindow.session.screen !== PageTable.login_screen && MainWindow.session.screen !== PageTable.two_factor_screen
        gradient: Gradient {
            GradientStop { position: 0; color: "#f8fafc" }
            GradientStop { position: 1; color: "#edf1f6" }
        }
    }

    // Two texts that are never shown: the core reads them back to see which language is in effect.
    Binding {
        target: MainWindow.session
        property: "i18n_probe_income_text"
        value: qsTr("Inkomsten")
    }
    Binding {
        target: MainWindow.session
        property: "i18n_probe_average_text"
        value: Placeholders.fill(qsTr("gem. {} / maand"), ["€ 100"])
    }

    AppRouter {
        anchors.fill: parent
    }
}
