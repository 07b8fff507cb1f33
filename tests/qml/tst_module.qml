import QtQuick
import QtTest
import Tellura

TestCase {
    name: "Module"

    function test_main_window_component_loads() {
        const component = Qt.createComponent("qrc:/qt/qml/Tellura/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
    }

    function test_screens_and_dialogs_resolve_from_the_module() {
        const router = Qt.createComponent("qrc:/qt/qml/Tellura/shell/AppRouter.qml")
        compare(router.status, Component.Ready, router.errorString())
    }
}
