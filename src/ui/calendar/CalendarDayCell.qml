import QtQuick
import Tellura
import Tellura.App

// One day of a calendar week: 76 px high, as wide as its week row gives it; display only.
Item {
    id: root

    required property int index
    property calendar_day day

    readonly property real preferred_width: content.preferred_width
    readonly property real minimum_width: content.minimum_width

    implicitWidth: preferred_width
    implicitHeight: 76
    height: 76

    CalendarDayEntryContent {
        id: content
        objectName: "content"
        anchors.fill: parent
        day: root.day
    }
}
