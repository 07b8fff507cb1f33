import QtQuick
import Tellura.App

// The text input of every field of the window: selected text is drawn in the window's style palette, which
// follows the desktop's accent colour, so every field selects alike.
TextInput {
    selectByMouse: true
    selectionColor: StylePalette.accent_color_alt
    selectedTextColor: StylePalette.on_accent_color
}
