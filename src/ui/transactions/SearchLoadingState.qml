import QtQuick
import QtQuick.Layouts
import Tellura

// "Laden..." centred between 48 px paddings, while the transactions load and the list is still empty.
Item {
    objectName: "SearchLoadingState"

    implicitWidth: loadingText.implicitWidth
    implicitHeight: loadingText.implicitHeight + 96
    Layout.preferredHeight: implicitHeight

    Text {
        id: loadingText
        objectName: "loadingText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        text: qsTr("Laden...")
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontMessage
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
