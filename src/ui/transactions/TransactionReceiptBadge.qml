import QtQuick
import Tellura

// The receipt badge of a transaction row: an amber pill with the receipt icon.
RowBadge {
    text: qsTr("Bonnetje")
    show_icon: true
    icon: Theme.icon("receipt")
    background: Theme.withAlpha(Theme.warning, 0.12)
    text_color: Theme.warning
}
