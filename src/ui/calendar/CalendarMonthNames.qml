pragma Singleton

import QtQuick

// Full month names in the window's language for the calendar and the year overview. The names are translated
// texts of this file, so a binding that calls month_name() follows a change of language at once.
QtObject {
    // January is 0 and December 11; anything else (also a fraction or an index out of range) names no month.
    function month_name(index: real): string {
        switch (index) {
        case 0: return qsTr("Januari")
        case 1: return qsTr("Februari")
        case 2: return qsTr("Maart")
        case 3: return qsTr("April")
        case 4: return qsTr("Mei")
        case 5: return qsTr("Juni")
        case 6: return qsTr("Juli")
        case 7: return qsTr("Augustus")
        case 8: return qsTr("September")
        case 9: return qsTr("Oktober")
        case 10: return qsTr("November")
        case 11: return qsTr("December")
        default: return ""
        }
    }
}
