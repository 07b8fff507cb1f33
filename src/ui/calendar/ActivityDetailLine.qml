import QtQuick
import Tellura

// The grey second line of an activity row (an amount, an old and a new value, a sharing level).
Text {
    property string detail_text: ""

    text: detail_text
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    maximumLineCount: 1
    font.pixelSize: 12
    color: Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
