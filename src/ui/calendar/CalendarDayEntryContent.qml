import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// What a calendar cell shows of its day: the frame (none for a blank cell, accent for today), the day number
// at the top left and, on a day with entries, the marker dots under it and the net amount at the bottom.
Rectangle {
    id: root

    property calendar_day day

    readonly property bool blank: day.day_text === ""
    // The widths the cell asks of its week row: the widest of its lines, plus the 6 px padding each side.
    readonly property real preferred_width: 12 + Math.max(day_number.implicitWidth,
                                                          day.has_entries ? markers.implicitWidth : 0,
                                                          day.has_entries ? footer.implicitWidth : 0)
    readonly property real minimum_width: 12 + Math.max(day_number.implicitWidth,
                                                        day.has_entries ? markers.implicitWidth : 0,
                                                        day.has_entries ? footer.minimum_width : 0)

    radius: 8
    border.width: 1
    color: blank ? "transparent" : day.is_today ? Theme.withAlpha(Theme.accent, 0.06) : Theme.white
    border.color: blank ? "transparent" : day.is_today ? Theme.accent : Theme.separator

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 2

        Text {
            id: day_number
            objectName: "dayNumber"
            Layout.fillWidth: true
            text: root.day.day_text
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            font.pixelSize: 12
            font.weight: root.day.is_today ? Font.ExtraBold : Font.DemiBold
            color: root.day.is_today ? Theme.accent : Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // The marker row and the amount exist only on a day with entries; a hidden child takes no place in the
        // column, so a quiet day lays out its number and the filler alone.
        CalendarEntryItem {
            id: markers
            objectName: "markerSlot"
            Layout.fillWidth: true
            visible: root.day.has_entries
            day: root.day
        }

        Item {
            objectName: "filler"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
        }

        CalendarEntryFooter {
            id: footer
            objectName: "footerSlot"
            Layout.fillWidth: true
            Layout.minimumWidth: minimum_width
            visible: root.day.has_entries
            day: root.day
        }
    }
}
