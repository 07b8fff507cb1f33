import QtQuick
import Tellura

// The submit button of the sign-in forms: the primary gradient button faded to 0.55 while a request runs,
// when it takes no clicks, shows the arrow cursor and keeps its resting glow. Button and glow fade as one
// picture, so the glow does not show through the faded button.
Item {
    id: root

    property bool busy: false
    property string text: ""
    readonly property alias button: button

    signal clicked()

    implicitWidth: 352
    implicitHeight: 46
    opacity: busy ? 0.55 : 1

    // While faded, button and glow are drawn into one picture first; it reaches past the button's edges,
    // which the glow (blur 12, 4 down) does too.
    Item {
        objectName: "fadeLayer"
        x: -24
        y: -24
        width: root.width + 48
        height: root.height + 48
        layer.enabled: root.busy

        PrimaryButton {
            id: button
            objectName: "button"
            x: 24
            y: 24
            width: root.width
            height: root.height
            enabled: !root.busy
            text: root.text
            onClicked: root.clicked()
        }
    }
}
