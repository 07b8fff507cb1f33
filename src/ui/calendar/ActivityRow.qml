import QtQuick
import QtQuick.Layouts

// An item of the activity feed in the page's card: the row content at its fixed 62 px height.
Item {
    id: root

    required property string title_text
    required property string detail_text
    required property string byline_text
    required property color accent_color
    required property int index

    implicitHeight: 62
    implicitWidth: content.minimum_width
    Layout.minimumHeight: 62
    Layout.maximumHeight: 62
    Layout.minimumWidth: content.minimum_width

    ActivityRowContent {
        id: content
        objectName: "content"
        anchors.fill: parent
        activity: ({
            title_text: root.title_text,
            detail_text: root.detail_text,
            byline_text: root.byline_text,
            accent_color: root.accent_color
        })
    }
}
