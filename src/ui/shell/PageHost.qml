import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The content area of the shell: the current page, or the four dashboard sections stacked, in a column at
// most 1180 wide and centred, inside a viewport with the shell's own thin scroll bars. Only the current
// page exists; leaving it destroys it, coming back creates a fresh one. The host hands each page its inputs
// (the state it shows) besides its place and width; a page gives back its implicit height and, when it
// needs one, a Layout.minimumWidth.
Item {
    id: host

    property string page: ""
    // Dark colours for the scroll bars.
    property bool dark: false

    // Scroll offsets: 0 at the start, negative when scrolled; beyond the content's end only until the next frame
    // (see clamp_offsets), and never shown beyond it.
    property real offset_x: 0
    property real offset_y: 0

    readonly property real padding_x: Math.max(24, (width - 1180) * 0.5)
    // The widest minimum that a shown page asks for; a page asking for more than the column gives makes
    // the viewport wider than the area, and the horizontal bar appears.
    readonly property real column_minimum_width: {
        let widest = 0
        const cells = content.children
        for (let i = 0; i < cells.length; ++i) {
            if (cells[i].visible)
                widest = Math.max(widest, cells[i].Layout.minimumWidth)
        }
        return widest
    }
    // The widest minimum as the viewport follows it: taken in the next frame, right after the window has
    // polished its layouts. A page's minimum changes while items come and go (a page left, a card created,
    // another destroyed), and until its next polish a layout still counts the children it lost; resizing
    // the column before that would lay out again items that are already deleted.
    property real applied_minimum_width: 0
    property bool minimum_pending: false
    onColumn_minimum_widthChanged: {
        minimum_pending = true
        if (Window.window !== null)
            Window.window.update()
    }
    Component.onCompleted: applied_minimum_width = column_minimum_width

    Connections {
        target: host.Window.window
        enabled: host.minimum_pending
        function onAfterAnimating() {
            host.minimum_pending = false
            host.applied_minimum_width = host.column_minimum_width
        }
    }

    readonly property real viewport_width: Math.max(width, applied_minimum_width + 2 * padding_x)
    readonly property real viewport_height: Math.max(height, content.implicitHeight + 24 + 32)
    readonly property real maximum_x: viewport_width - width
    readonly property real maximum_y: viewport_height - height
    readonly property int shown_page: PageTable.page_of(page)

    // The cells of the page shown, top to bottom: the page's component from the page table's order (the
    // dashboard has four sections), or the coming-soon card for an id without a page. A switch of `page`
    // destroys the cells shown and makes the new ones; nothing of a page survives it.
    readonly property list<Component> cells: {
        switch (shown_page) {
        case Pages.Dashboard:
            return [dashboardMonthHeader, dashboardSummaryCards, duePaymentsSection, paidPaymentsSection]
        case Pages.Income:
            return [incomePage]
        case Pages.Expenses:
            return [expensesPage]
        case Pages.Insights:
            return [insightsPage]
        case Pages.Calendar:
            return [calendarPage]
        case Pages.Savings:
            return [savingsPage]
        case Pages.Receipts:
            return [receiptsPage]
        case Pages.YearOverview:
            return [yearOverviewPage]
        case Pages.Activity:
            return [activityPage]
        case Pages.Profile:
            return [profilePage]
        }
        return [comingSoonPage]
    }

    // What each page is given. The components name nothing of the host: a loader in the cells' repeater
    // makes them.
    Component {
        id: dashboardMonthHeader
        DashboardMonthHeader {
            dashboard: MainWindow.dashboard
        }
    }
    Component {
        id: dashboardSummaryCards
        DashboardSummaryCards {
            dashboard: MainWindow.dashboard
        }
    }
    Component {
        id: duePaymentsSection
        DuePaymentsSection {
            dashboard: MainWindow.dashboard
            actions: MainWindow.transaction_actions
        }
    }
    Component {
        id: paidPaymentsSection
        PaidPaymentsSection {
            dashboard: MainWindow.dashboard
            actions: MainWindow.transaction_actions
        }
    }
    Component {
        id: incomePage
        TransactionListPage {
            list: MainWindow.income_list
            loading: MainWindow.transactions.transactions_loading
            actions: MainWindow.transaction_actions
        }
    }
    Component {
        id: expensesPage
        TransactionListPage {
            list: MainWindow.expense_list
            loading: MainWindow.transactions.transactions_loading
            actions: MainWindow.transaction_actions
        }
    }
    Component {
        id: insightsPage
        InsightsPage {
            insights: MainWindow.insights
        }
    }
    Component {
        id: calendarPage
        CalendarPage {
            calendar: MainWindow.calendar
        }
    }
    Component {
        id: savingsPage
        SavingsPage {
            savings: MainWindow.savings
        }
    }
    Component {
        id: receiptsPage
        ReceiptsPage {
            receipts: MainWindow.receipts
        }
    }
    Component {
        id: yearOverviewPage
        YearOverviewPage {
            calendar: MainWindow.calendar
        }
    }
    Component {
        id: activityPage
        ActivityPage {
            calendar: MainWindow.calendar
        }
    }
    Component {
        id: profilePage
        ProfilePage {
            account: MainWindow.account
            session: MainWindow.session
        }
    }
    Component {
        id: comingSoonPage
        ComingSoonPage {
            page_id: MainWindow.session.page
        }
    }

    // What the viewport shows: the offsets within the current range.
    readonly property real shown_offset_x: clamped(offset_x, maximum_x)
    readonly property real shown_offset_y: clamped(offset_y, maximum_y)

    // A viewport that shrinks pulls the offset back inside the new range, once the window has polished its
    // layouts: while it does, a section may shrink before its neighbour grows (a row moving from one list to
    // the next after a reload), and a range that was only briefly smaller must not move the page.
    // The clamp waits for the next frame, which comes after the polish that changed the range.
    property bool clamp_pending: false
    onMaximum_xChanged: request_clamp()
    onMaximum_yChanged: request_clamp()

    function request_clamp() {
        if (Window.window === null) {
            clamp_offsets()
            return
        }
        clamp_pending = true
        Window.window.update()
    }

    function clamp_offsets() {
        offset_x = clamped(offset_x, maximum_x)
        offset_y = clamped(offset_y, maximum_y)
    }

    Connections {
        target: host.Window.window
        enabled: host.clamp_pending
        function onAfterAnimating() {
            host.clamp_pending = false
            host.clamp_offsets()
        }
    }

    function clamped(offset: real, maximum: real): real {
        return Math.max(-Math.max(0, maximum), Math.min(0, offset))
    }

    Item {
        id: viewport
        objectName: "viewport"
        anchors.fill: parent
        clip: true

        // Below the pages, so it gets only the wheel events that no page uses itself.
        WheelScrollArea {
            anchors.fill: parent
            offset_x: host.shown_offset_x
            offset_y: host.shown_offset_y
            maximum_x: host.maximum_x
            maximum_y: host.maximum_y
            onScroll_requested: (x, y) => {
                host.offset_x = x
                host.offset_y = y
            }
        }

        Item {
            objectName: "scrollContent"
            x: host.shown_offset_x
            y: host.shown_offset_y
            width: host.viewport_width
            height: host.viewport_height

            ColumnLayout {
                id: content
                objectName: "pageColumn"
                x: host.padding_x
                y: 24
                width: host.viewport_width - 2 * host.padding_x
                height: implicitHeight
                spacing: 18

                // The one place where pages are made: each cell of the page shown, in its own loader.
                Repeater {
                    objectName: "pageCells"
                    model: host.cells
                    delegate: Loader {
                        required property Component modelData
                        Layout.fillWidth: true
                        // A page asks for its least width on itself; the column sees the loader.
                        Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
                        sourceComponent: modelData
                    }
                }
            }
        }
    }

    PageScrollBar {
        objectName: "verticalScrollBar"
        vertical: true
        x: host.width - 14
        y: 0
        length: host.height - (horizontalBar.visible ? 14 : 0)
        visible_size: host.height
        maximum: host.maximum_y
        offset: host.shown_offset_y
        dark: host.dark
        onScroll_requested: value => host.offset_y = value
    }

    PageScrollBar {
        id: horizontalBar
        objectName: "horizontalScrollBar"
        vertical: false
        x: 0
        y: host.height - 14
        length: host.width - (host.maximum_y > 0 ? 14 : 0)
        visible_size: host.width
        maximum: host.maximum_x
        offset: host.shown_offset_x
        dark: host.dark
        onScroll_requested: value => host.offset_x = value
    }
}
