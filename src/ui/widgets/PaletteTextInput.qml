import QtQuick
import Tellura.App

// The text input of every field of the window: selected text is drawn in the window's style palette, which
// follows the desktop's accent colour, so every field selects alike.
TextInput {
    readonly property var _palette: MainWindow.style_palette

    selectByMouse: true
    selectionColor: _palette.accent_color_alt
    selectedTextColor: _palette.on_accent_color
}
