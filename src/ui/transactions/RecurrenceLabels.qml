pragma Singleton

import QtQuick

// The display names of the recurrence intervals in the window's language, by interval index: 1 weekly up to
// 7 yearly; any other value names a one-time entry.
QtObject {
    function recurrence_label_by_code(index: real): string {
        const near = code => Math.abs(index - code) <= 1e-6
        if (near(1))
            return qsTr("Wekelijks")
        if (near(2))
            return qsTr("Tweewekelijks")
        if (near(3))
            return qsTr("4-Wekelijks")
        if (near(4))
            return qsTr("Maandelijks")
        if (near(5))
            return qsTr("Per kwartaal")
        if (near(6))
            return qsTr("Halfjaarlijks")
        if (near(7))
            return qsTr("Jaarlijks")
        return qsTr("Eenmalig")
    }
}
