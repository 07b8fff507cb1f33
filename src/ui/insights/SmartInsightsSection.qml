pragma ComponentBehavior: Bound

import QtQuick
import Tellura
import Tellura.App

// The service's observations about the shown year, one row each, in the order it sent them.
Item {
    id: root

    required property InsightsState insights

    implicitWidth: 32 + title.implicitWidth
    implicitHeight: 16 + stack.implicitHeight + 16
    // The rows wrap, so only the dot and the gap beside it cannot give way.
    property real minimum_width: 32 + 18

    ShadowRect {
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 2
        color: Theme.cardShadowStrong
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        Column {
            id: stack
            x: 16
            y: 16
            width: Math.max(0, root.width - 32)
            spacing: 12

            Text {
                id: title
                objectName: "title"
                width: parent.width
                text: qsTr("Slimme Inzichten")
                clip: true
                font.pixelSize: 15
                font.weight: Font.Bold
                color: Theme.textPrimary
            }

            Repeater {
                model: root.insights.smart_insights
                delegate: SmartInsightRow {
                    width: stack.width
                }
            }
        }
    }
}
