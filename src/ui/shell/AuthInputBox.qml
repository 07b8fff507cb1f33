pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// One input box of the sign-in forms: 352 × 42, a 1.5 px border that turns to the accent while the input
// has focus, grey while a request runs. The input spans the box less 12 px on each side; the hint, when
// given, lies under it while nothing is typed.
Rectangle {
    id: root

    // The hint shown while the input is empty (an InputPlaceholder or a CodePlaceholder).
    property Component placeholder: null
    property bool busy: false
    property bool password: false
    // The height, from the top of the box, in which the typed text is centred: the sign-in screen lays its
    // text out in the upper 40 px, the two-factor screen in the whole box.
    property real text_area_height: 42
    property alias text: input.text
    readonly property alias input: input

    // Return or Enter in the input while it is enabled.
    signal accepted()

    implicitWidth: 352
    implicitHeight: 42
    radius: 10
    border.width: 1.5
    border.color: input.activeFocus ? Theme.accent : Theme.separator
    color: busy ? Theme.busyFieldFill : Theme.white

    Behavior on border.color {
        ColorAnimation { duration: Theme.fieldFadeDuration; easing.type: Easing.Linear }
    }

    // Compared without trimming: one typed space already hides the hint.
    Loader {
        objectName: "placeholder"
        active: root.placeholder !== null && input.text === ""
        sourceComponent: root.placeholder
    }

    PaletteTextInput {
        id: input
        objectName: "input"
        x: 12
        y: 0
        width: root.width - 24
        height: 42
        bottomPadding: 42 - root.text_area_height
        enabled: !root.busy
        readOnly: false
        activeFocusOnTab: true
        clip: true
        font.pixelSize: Theme.fontBody
        font.weight: Font.Normal
        color: Theme.textPrimary
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u25cf"
        passwordMaskDelay: 0
        onAccepted: root.accepted()
        Accessible.role: Accessible.EditableText
        // A password is never exposed; assistive technology hears that it is one.
        Accessible.passwordEdit: root.password
    }
}
