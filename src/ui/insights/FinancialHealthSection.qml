import QtQuick
import Tellura
import Tellura.App

// The service's financial-health score: the number out of 100, the level's name and a bar filled in
// proportion, all three in the level's colour.
Item {
    id: root

    required property InsightsState insights

    readonly property real _natural_height: 16 + title.implicitHeight + 12 + score.implicitHeight + 12 + 12 + 16
    // A taller slot is shared equally by the title's cell and the score row; the bar never grows.
    readonly property real _extra: Math.max(0, height - _natural_height) / 2

    implicitWidth: 32 + Math.max(title.implicitWidth,
                                 score.implicitWidth + maximum.implicitWidth + level.implicitWidth + 3 * 8)
    implicitHeight: _natural_height
    property real minimum_width: implicitWidth

    // The fill appears at its width when the section is made and eases to every later width. The page's
    // layout gives the section its width only when the window next polishes, so the easing starts once the
    // window has drawn that first frame.
    property bool _animate: false
    Connections {
        target: root.Window.window
        enabled: !root._animate
        function onAfterAnimating() { root._animate = true }
    }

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

        Text {
            id: title
            objectName: "title"
            x: 16
            y: 16
            width: Math.max(0, root.width - 32)
            text: qsTr("Financiële Gezondheid")
            font.pixelSize: 15
            font.weight: Font.Bold
            color: Theme.textPrimary
        }

        Item {
            id: scoreRow
            objectName: "scoreRow"
            x: 16
            y: 16 + title.implicitHeight + root._extra + 12
            width: Math.max(0, root.width - 32)
            height: score.implicitHeight + root._extra

            Text {
                id: score
                objectName: "score"
                text: String(root.insights.health_score)
                font.pixelSize: 34
                font.weight: Font.ExtraBold
                color: root.insights.health_color
            }

            Text {
                id: maximum
                objectName: "maximum"
                x: score.implicitWidth + 8
                height: parent.height
                text: "/ 100"
                verticalAlignment: Text.AlignBottom
                font.pixelSize: 16
                color: Theme.textSecondary
            }

            Text {
                id: level
                objectName: "level"
                x: parent.width - implicitWidth
                height: parent.height
                text: root.insights.health_label
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 14
                font.weight: Font.Bold
                color: root.insights.health_color
            }
        }

        Rectangle {
            id: track
            objectName: "track"
            x: 16
            y: scoreRow.y + scoreRow.height + 12
            width: Math.max(0, root.width - 32)
            height: 12
            radius: 6
            color: Theme.separator

            Rectangle {
                objectName: "fill"
                height: 12
                radius: 6
                width: track.width * root.insights.health_score_fraction
                color: root.insights.health_color

                Behavior on width {
                    enabled: root._animate
                    NumberAnimation { duration: 240; easing.type: Easing.Bezier; easing.bezierCurve: Theme.easeOutCurve }
                }
            }
        }
    }
}
