pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// An input box of the account forms: 42 high, radius 10, a 1.5 px border that turns to the accent while
// the input has focus, and the placeholder under the input while nothing is typed. The form sets the width.
Rectangle {
    id: root

    property string placeholder_text: ""
    property bool password: false
    property alias text: input.text
    readonly property alias input: input

    // A change the user made (typing, pasting, deleting), not one made by a binding.
    signal text_edited()

    // Room for the placeholder as well, so that a narrow form never cuts it.
    readonly property real minimum_width: Math.max(implicitWidth, placeholderSlot.count > 0
                                                   ? 24 + (placeholderSlot.itemAt(0)?.implicitWidth ?? 0) : 0)

    implicitWidth: 200
    implicitHeight: 42
    Layout.preferredHeight: 42
    Layout.minimumHeight: 42
    Layout.maximumHeight: 42
    radius: 10
    color: Theme.white
    border.width: 1.5
    border.color: input.activeFocus ? Theme.accent : Theme.separator

    Behavior on border.color {
        ColorAnimation { duration: Theme.fieldFadeDuration; easing.type: Easing.Linear }
    }

    // Zero or one hint, compared without trimming: one typed space already hides it. Focus plays no part.
    // Created before the text input, so it lies beneath it.
    Repeater {
        id: placeholderSlot
        model: input.text === "" ? 1 : 0
        delegate: ProfileInputPlaceholder {
            text: root.placeholder_text
        }
    }

    PaletteTextInput {
        id: input
        objectName: "input"
        x: 12
        y: 0
        width: root.width - 24
        height: 42
        clip: true
        activeFocusOnTab: true
        font.pixelSize: Theme.fontBody
        font.weight: Font.Normal
        color: Theme.textPrimary
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u25cf"
        passwordMaskDelay: 0
        onTextEdited: root.text_edited()
        Accessible.role: Accessible.EditableText
        // A password is never exposed; assistive technology hears that it is one.
        Accessible.passwordEdit: root.password
    }
}
