import QtQuick
import Tellura

// The submit button of the sign-in forms: the primary gradient button faded to 0.55 while a request runs,
// when it takes no clicks, shows the arrow cursor and keeps its resting glow.
Item {
    id: root

    property bool busy: false
    property string text: ""
    readonly property alias button: button

    signal clicked()

    implicitWidth: 352
    implicitHeight: 46
    opacity: busy ? 0.55 : 1

    PrimaryButton {
        id: button
        objectName: "button"
        anchors.fill: parent
        enabled: !root.busy
        text: root.text
        onClicked: root.clicked()
    }
}
