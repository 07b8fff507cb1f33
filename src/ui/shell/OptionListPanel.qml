pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tellura
import Tellura.App

// The drop-up list of the language picker. Open it with its parent set to the picker button: it stands
// 4 px above the button, as wide as the button. A press outside closes it and reaches nothing else (the
// popup is modal without dimming), Escape closes it too, and a chosen row is reported through `chosen`;
// closing after a choice is the opener's job.
Popup {
    id: panel

    property list<string> model: []
    property int current_index: -1

    signal chosen(int index)

    x: 0
    y: -(height + 4)
    width: parent ? parent.width : 0
    height: 34 * model.length + 10
    padding: 5
    // Keeps the whole list inside the window, moved in from an edge it would pass.
    margins: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    enter: null
    exit: null
    // Opened by a click, the list takes no press of that double click.
    onAboutToShow: SurfacePressGuard.opened()

    background: Item {
        ShadowRect {
            anchors.fill: parent
            radius: 10
            offsetY: 4
            blur: 16
            color: Theme.withAlphaByte(Theme.black, 0x22)
            hollow: true
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.white
            border.width: 1
            border.color: Theme.separator
            radius: 10
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Repeater {
            model: panel.model
            delegate: OptionRow {
                required property int index
                required property string modelData

                objectName: "OptionRow" + index
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                label: modelData
                current: index === panel.current_index
                onClicked: panel.chosen(index)
            }
        }
    }
}
