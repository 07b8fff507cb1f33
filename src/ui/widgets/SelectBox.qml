pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Tellura
import Tellura.App

// The window's drop-down selector: a 32 px box showing the chosen option's text and one down chevron, which
// opens the list of its options. An arrow key or a wheel step over the closed box chooses the previous or
// the next option, stopping at the ends.
//
// The chosen position is the user's: bind `current_index` to it and write `current_index_edited` back. Every
// choice, also of the option already shown, first reports the position and then `selection_changed` with the
// option's text. When the options are replaced, a position outside them moves to the nearest option (0 for
// none) and is reported the same way.
ComboBox {
    id: box

    property int current_index: 0

    signal current_index_edited(int index)
    signal selection_changed(string text)

    function choose(index: int) {
        box.current_index_edited(index);
        // Without a user that writes the position back the selector keeps it itself.
        if (box.current_index !== index)
            box.current_index = index;
        box.selection_changed(box.textAt(index));
    }

    // A step of the wheel or the keys: the neighbour in that direction, nothing beyond the ends.
    function step(towards_end: bool) {
        const next = box.current_index + (towards_end ? 1 : -1);
        if (next >= 0 && next < box.count)
            box.choose(next);
    }

    function follow_new_options() {
        const kept = Math.max(0, Math.min(box.current_index, box.count - 1));
        if (kept !== box.current_index) {
            box.current_index_edited(kept);
            if (box.current_index !== kept)
                box.current_index = kept;
        }
        // A new model resets the control's own index; it shows the user's position again.
        box.currentIndex = Qt.binding(() => box.current_index);
    }

    implicitWidth: Math.max(160, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(32, implicitContentHeight)
    leftPadding: 11
    rightPadding: 11 + 12 + 8
    topPadding: 0
    bottomPadding: 0
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    currentIndex: current_index
    displayText: {
        box.model; // the text follows a replaced list of the same length as well
        return box.current_index >= 0 && box.current_index < box.count ? box.textAt(box.current_index) : "";
    }

    onActivated: index => box.choose(index)
    // After the control has taken the new options in.
    onModelChanged: followNewOptions.restart()

    Keys.onUpPressed: event => {
        if (box.popup.visible) {
            event.accepted = false;
            return;
        }
        box.step(false);
    }
    Keys.onDownPressed: event => {
        if (box.popup.visible) {
            event.accepted = false;
            return;
        }
        box.step(true);
    }

    Timer {
        id: followNewOptions
        objectName: "followNewOptions"
        interval: 0
        onTriggered: box.follow_new_options()
    }

    background: Rectangle {
        objectName: "frame"
        implicitWidth: 160
        implicitHeight: 32
        radius: 8
        color: box.enabled ? Theme.white : Theme.busyFieldFill
        border.width: 1
        border.color: box.activeFocus || box.popup.visible ? Theme.accent : Theme.separator

        Behavior on border.color {
            ColorAnimation { duration: 200; easing.type: Easing.Linear }
        }
    }

    contentItem: Text {
        objectName: "shownText"
        text: box.displayText
        textFormat: Text.PlainText
        font: box.font
        color: box.enabled ? Theme.textPrimary : Theme.textSecondary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    indicator: TintedIcon {
        objectName: "chevron"
        x: box.width - 23
        y: (box.height - 12) / 2
        width: 12
        height: 12
        source: Theme.icon("chevron-down")
        color: Theme.textSecondary
        Accessible.ignored: true
    }

    // One option of the open list; the current option is drawn in the accent, the highlighted one (by the
    // pointer or the arrow keys) on a light accent fill.
    component SelectOption: ItemDelegate {
        id: option

        required property int index
        required property string modelData
        property bool current: false

        objectName: "option"
        height: 32
        leftPadding: 10
        rightPadding: 10
        topPadding: 0
        bottomPadding: 0
        text: modelData

        background: Rectangle {
            radius: 7
            color: option.highlighted ? Theme.withAlpha(Theme.accent, 0.1)
                                      : option.current ? Theme.withAlpha(Theme.accent, 0.06) : "transparent"
        }

        contentItem: Text {
            text: option.text
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: option.current ? Font.DemiBold : Font.Normal
            color: option.current ? Theme.accent : Theme.textPrimary
        }
    }

    popup: Popup {
        objectName: "optionList"
        y: box.height + 4
        width: box.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 8 * 32 + 10)
        padding: 5
        // Opened by a click, the list takes no press of that double click.
        onAboutToShow: SurfacePressGuard.opened()

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.model : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds

            delegate: SelectOption {
                width: ListView.view ? ListView.view.width : 0
                current: box.current_index === index
                highlighted: box.highlightedIndex === index || hovered
                onClicked: {
                    box.popup.close();
                    box.choose(index);
                }
            }
        }

        background: Rectangle {
            radius: 10
            color: Theme.white
            border.width: 1
            border.color: Theme.separator

            ShadowRect {
                z: -1
                anchors.fill: parent
                radius: 10
                offsetY: 4
                blur: 16
                color: "#22000000"
            }
        }
    }

    // The wheel over the closed box steps the choice instead of scrolling the page; a touchpad's jitter of
    // two units or less moves nothing.
    MouseArea {
        objectName: "wheelArea"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            if (box.popup.visible) {
                wheel.accepted = false;
                return;
            }
            const delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.pixelDelta.y;
            if (Math.abs(delta) > 2)
                box.step(delta < 0);
        }
    }
}
