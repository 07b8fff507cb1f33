pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// One list-mode tab of the list page: icon, optional label and optional count badge, centred as a group.
// The selected look is an accent gradient with a glow (a grey fill on the archive tab). The tab does not
// select itself: the click goes to the page, and the window's list mode coming back decides the look.
Item {
    id: tab

    property bool selected: false
    property bool archive_style: false
    property string icon_name: ""
    property string label_text: ""
    // Below 0 the badge is left out.
    property int count: 0
    property color content_color: Theme.textSecondary
    readonly property bool hovered: area.containsMouse

    signal clicked()

    readonly property var _ease: Theme.easeOutCurve

    implicitWidth: content.implicitWidth + 28
    implicitHeight: 44
    height: 44

    ShadowRect {
        objectName: "tabShadow"
        anchors.fill: body
        radius: 12
        offsetY: tab.selected ? 3 : 0
        color: !tab.selected ? "transparent"
                             : tab.archive_style ? Theme.archiveTabGlow
                                                 : Theme.withAlphaByte(Theme.accent, 69)
        blur: tab.selected ? 10 : 0

        Behavior on blur {
            NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: tab._ease }
        }
    }

    Rectangle {
        id: body
        objectName: "tabBody"
        width: tab.width
        height: 44
        radius: 12
        color: tab.selected && tab.archive_style ? Theme.withAlpha(Theme.separator, 0.7) : Theme.white
        border.width: tab.selected ? 0 : 1
        border.color: !tab.hovered ? Theme.cardBorder
                                   : tab.archive_style ? Theme.separator : Theme.withAlpha(Theme.accent, 0.3)

        Behavior on color {
            ColorAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: tab._ease }
        }
        Behavior on border.color {
            ColorAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: tab._ease }
        }

        // The selected gradient fades in over the white fill, so the change of background is animated too.
        GradientRect {
            objectName: "selectedGradient"
            anchors.fill: parent
            radius: 12
            startColor: Theme.accent
            endColor: Theme.tabGradientEnd
            visible: opacity > 0
            opacity: tab.selected && !tab.archive_style ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: tab._ease }
            }
        }

        MouseArea {
            id: area
            objectName: "tabArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: tab.clicked()
        }

        RowLayout {
            id: content
            anchors.centerIn: parent
            height: 44
            spacing: 7

            TintedIcon {
                objectName: "tabIcon"
                Layout.preferredWidth: 15
                Layout.preferredHeight: 15
                source: Theme.icon(tab.icon_name)
                color: tab.content_color
                Accessible.role: Accessible.Graphic
                Accessible.name: ""
            }

            Repeater {
                model: tab.label_text !== "" ? 1 : 0
                delegate: FilterTabLabel {
                    Layout.preferredHeight: 44
                    text: tab.label_text
                    color: tab.content_color
                }
            }

            Repeater {
                model: tab.count >= 0 ? 1 : 0
                delegate: FilterTabCountBadge {
                    count: tab.count
                    text_color: tab.content_color
                    background_color: !tab.selected ? Theme.lightFill
                                                    : tab.archive_style ? Theme.withAlphaByte(Theme.white, 128)
                                                                        : Theme.withAlphaByte(Theme.white, 56)
                }
            }
        }
    }
}
