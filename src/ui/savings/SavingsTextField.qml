pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// A single-line field of the savings dialogs: a 42 px frame whose border turns accent while its input has
// the keyboard focus, a grey placeholder while the text is empty, and a plain text input. The dialog binds
// `text` to its window property and writes every edit back through `edited`, so the window holds the only
// copy. Enter does nothing here: only the dialog's primary button submits.
Rectangle {
    id: root

    property string text: ""
    property string placeholder: ""
    property bool busy: false
    readonly property alias input: input

    signal edited(string text)

    implicitWidth: 200
    implicitHeight: 42
    radius: 10
    border.width: 1.5
    border.color: input.activeFocus ? Theme.accent : Theme.separator
    color: busy ? Theme.busyFieldFill : Theme.white

    Behavior on border.color {
        ColorAnimation { duration: Theme.fieldFadeDuration; easing.type: Easing.Linear }
    }

    // Created while the input is empty (a single space hides it), drawn beneath the input.
    Repeater {
        model: input.text === "" ? 1 : 0
        delegate: InputPlaceholder {
            objectName: "placeholder"
            text: root.placeholder
        }
    }

    PaletteTextInput {
        id: input
        objectName: "input"
        x: 12
        y: 0
        width: Math.max(0, root.width - 24)
        height: 42
        enabled: !root.busy
        activeFocusOnTab: true
        text: root.text
        clip: true
        font.pixelSize: 14
        color: Theme.textPrimary
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: root.edited(text)
        Accessible.role: Accessible.EditableText
        Accessible.name: text
    }
}
