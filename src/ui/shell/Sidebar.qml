pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The white sidebar: logo, the nine navigation entries in two blocks, and at its foot the language row,
// the account button and the sign-out row. Every row has a fixed height; only the filler above the foot
// stretches. Below 735 px of height the filler is gone and the sidebar's content scrolls instead, so that
// the account button and the sign-out row can always be reached.
Rectangle {
    id: sidebar

    property string page: ""
    property list<string> language_model: []
    property int language_index: 0
    property string user_name: ""
    property bool has_avatar: false
    // The user's picture (a QImage: untyped, QML has no type that names it).
    property var avatar_image
    // Dark colours for the scroll bar.
    property bool dark: false

    signal page_chosen(string page_id)
    signal language_picker_clicked()
    signal sign_out_clicked()

    // Where the language list opens.
    readonly property Item language_button: languagePicker.button

    // The height that holds every row with the filler at 0; a lower sidebar scrolls its content.
    readonly property real content_height: 735
    // Scroll offset of the content: 0 at the top, negative when scrolled, never beyond the foot.
    property real offset_y: 0
    readonly property real maximum_y: Math.max(0, content_height - height)

    onMaximum_yChanged: offset_y = Math.max(-maximum_y, Math.min(0, offset_y))

    implicitWidth: 240
    color: Theme.white

    Rectangle {
        id: sidebarBorder
        objectName: "sidebarBorder"
        x: 239
        width: 1
        height: sidebar.height
        color: Theme.separator
    }

    // An entry of the page table's blocks: its page id, icon and the name of its Theme colour.
    component NavEntry: SidebarNavEntry {
        required property string page_id
        required property string icon
        required property string tint_name

        objectName: "nav_" + page_id
        Layout.preferredWidth: 208
        Layout.preferredHeight: 44
        caption: PageTitles.page_title(page_id)
        glyph: Theme.icon(icon)
        tint: Theme[tint_name]
        current: sidebar.page === page_id
        onClicked: sidebar.page_chosen(page_id)
    }

    Item {
        objectName: "sidebarViewport"
        width: sidebar.width
        height: sidebar.height
        clip: true

        // The wheel scrolls the content while there is something to scroll.
        WheelScrollArea {
            anchors.fill: parent
            offset_y: sidebar.offset_y
            maximum_y: sidebar.maximum_y
            onScroll_requested: (x, y) => sidebar.offset_y = y
        }

        Item {
            id: scrollContent
            objectName: "sidebarScrollContent"
            y: sidebar.offset_y
            width: sidebar.width
            height: Math.max(sidebar.content_height, sidebar.height)

            ColumnLayout {
                x: 16
                y: 16
                width: 208
                height: scrollContent.height - 32
                spacing: 4

                Item {
                    objectName: "brandRow"
                    Layout.preferredWidth: 208
                    Layout.preferredHeight: 60

                    LogoImage {
                        objectName: "logo"
                        x: 8
                        y: 8
                        width: 108
                        height: 44
                        source: "qrc:/qt/qml/Tellura/images/logo.png"
                        // Decoded at the size it is drawn: a mipmapped texture costs a CPU rasteriser much
                        // of the first frame.
                        decodedHeight: 44
                        Accessible.role: Accessible.Graphic
                        Accessible.name: ""
                    }
                }

                Item { Layout.preferredHeight: 8 }

                Repeater {
                    model: PageTable.first_block
                    delegate: NavEntry {}
                }

                Item { Layout.preferredHeight: 6 }

                Rectangle {
                    objectName: "blockSeparator"
                    Layout.preferredWidth: 208
                    Layout.preferredHeight: 1
                    color: Theme.separator
                }

                Item { Layout.preferredHeight: 6 }

                Repeater {
                    model: PageTable.second_block
                    delegate: NavEntry {}
                }

                Item {
                    objectName: "sidebarFiller"
                    Layout.fillHeight: true
                    Layout.minimumHeight: 0
                }

                LanguagePicker {
                    id: languagePicker
                    objectName: "languageRow"
                    Layout.preferredWidth: 208
                    Layout.preferredHeight: 36
                    language_model: sidebar.language_model
                    language_index: sidebar.language_index
                    onPicker_clicked: sidebar.language_picker_clicked()
                }

                Item { Layout.preferredHeight: 8 }

                AccountButton {
                    objectName: "accountButton"
                    Layout.preferredWidth: 208
                    Layout.preferredHeight: 58
                    user_name: sidebar.user_name
                    has_avatar: sidebar.has_avatar
                    avatar_image: sidebar.avatar_image
                    on_account_page: PageTable.page_of(sidebar.page) === Pages.Profile
                    onClicked: sidebar.page_chosen(PageTable.id_of(Pages.Profile))
                }

                Item { Layout.preferredHeight: 4 }

                SignOutRow {
                    objectName: "signOutRow"
                    Layout.preferredWidth: 208
                    Layout.preferredHeight: 44
                    onClicked: sidebar.sign_out_clicked()
                }
            }
        }

        // Left of the border line, which its hovered track would otherwise cover.
        PageScrollBar {
            objectName: "sidebarScrollBar"
            vertical: true
            x: sidebarBorder.x - 14
            length: sidebar.height
            visible_size: sidebar.height
            maximum: sidebar.maximum_y
            offset: sidebar.offset_y
            dark: sidebar.dark
            onScroll_requested: value => sidebar.offset_y = value
        }
    }
}
