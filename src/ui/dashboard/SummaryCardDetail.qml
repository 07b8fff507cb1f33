import QtQuick
import Tellura

// The grey line under a summary card's amount (payments still due, savings rate). One line; a text too long
// for the card ends in an ellipsis.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideRight
    font.pixelSize: Theme.fontBadge
    color: Theme.textSecondary
}
