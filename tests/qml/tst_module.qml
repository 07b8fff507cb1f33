import QtQuick
import QtTest
import Tellura

TestCase {
    name: "Module"

    function test_main_window_component_loads() {
        const component = Qt.createComponent("qrc:/qt/qml/Tellura/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
    }
}
