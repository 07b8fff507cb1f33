import QtQuick
import Tellura
import Tellura.App

// The signed-in frame: the sidebar on the left, and on the right the top bar with the page title above the
// page host. The shell keeps no data: it shows root properties and leaves through `page` and the root's
// callbacks.
Item {
    id: shell

    // The language picker's rows; a row's position is the language index of the whole program.
    readonly property list<string> language_model: ["Nederlands", "English", "Deutsch", "Français", "中文"]

    // Id of the language list opened last, 0 for none. A list closed by an outside press or Escape keeps
    // its id here until the next opening, which then closes nothing.
    property int open_popup_id: 0
    // Every opening issues the next id; `last_popup` is the list with that id while it exists.
    property int popup_serial: 0
    property OptionListPanel last_popup: null

    readonly property string page: MainWindow.session.page

    objectName: "AppShell"

    function language_chosen(index: int) {
        MainWindow.change_language(index)
    }

    // Closing an id that names no open list does nothing.
    function close_popup(popup_id: int) {
        if (popup_id !== 0 && popup_id === popup_serial && last_popup !== null)
            last_popup.close()
    }

    // The picker button's click: a fresh list of the five languages above the button.
    function show_option_list_popup() {
        if (open_popup_id !== 0) {
            const previous = open_popup_id
            open_popup_id = 0
            close_popup(previous)
        }
        const popup = popupComponent.createObject(sidebar.language_button, {
            model: shell.language_model
        }) as OptionListPanel
        popup_serial += 1
        last_popup = popup
        popup.open()
        open_popup_id = popup_serial
    }

    Component {
        id: popupComponent

        OptionListPanel {
            id: popup
            current_index: MainWindow.session.language_index
            onChosen: index => {
                shell.language_chosen(index)
                const remembered = shell.open_popup_id
                shell.open_popup_id = 0
                shell.close_popup(remembered)
            }
            // Every opening makes a new list; a closed one is not kept.
            onClosed: popup.destroy()
        }
    }

    // The sidebar and the top bar lie above the page host: drawing that does not honour the host's clip
    // (shapes under the software renderer) stays hidden behind them when a page is scrolled.
    Sidebar {
        id: sidebar
        objectName: "sidebar"
        z: 1
        x: 0
        y: 0
        width: 240
        height: shell.height
        page: shell.page
        language_model: shell.language_model
        language_index: MainWindow.session.language_index
        user_name: MainWindow.session.user_name
        has_avatar: MainWindow.session.has_avatar
        // A QImage, which the tools of this Qt version know no QML type for.
        avatar_image: MainWindow.session.avatar_image // qmllint disable type
        dark: MainWindow.style_palette.dark_color_scheme
        onPage_chosen: page_id => MainWindow.session.page = page_id
        onLanguage_picker_clicked: shell.show_option_list_popup()
        onSign_out_clicked: MainWindow.request_logout()
    }

    Item {
        id: mainColumn
        objectName: "mainColumn"
        x: 240
        y: 0
        width: shell.width - 240
        height: shell.height

        Rectangle {
            objectName: "topBar"
            z: 1
            width: mainColumn.width
            height: 56
            color: Theme.white

            Rectangle {
                objectName: "topBarBorder"
                y: 55
                width: parent.width
                height: 1
                color: Theme.separator
            }

            Text {
                objectName: "pageTitle"
                x: 24
                width: parent.width - 40
                height: 56
                text: PageTitles.page_title(shell.page)
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                elide: Text.ElideNone
                font.pixelSize: 18
                font.weight: Font.Bold
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        PageHost {
            id: pageHost
            objectName: "pageHost"
            y: 56
            width: mainColumn.width
            height: Math.max(50, mainColumn.height - 56)
            page: shell.page
            dark: MainWindow.style_palette.dark_color_scheme
        }
    }
}
