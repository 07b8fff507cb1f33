import QtQuick
import QtTest
import Tellura.App

// What every page sees before any data arrives.
TestCase {
    name: "MainWindowDefaults"

    readonly property string dash: "—"
    // A list: an empty model.
    readonly property var list: ({ list: true })

    readonly property var defaults: ({
        session: {
            screen: "login", page: "dashboard", language_index: 0, auth_busy: false, auth_message: "",
            login_user_text: "", user_name: "", has_avatar: false
        },
        entry: {
            transaction_dialog_open: false, entry_id: 0, entry_kind: "expense", entry_description: "",
            entry_amount_text: "", entry_date: "", entry_recurrence_index: 0,
            entry_original_recurrence_index: 0,
            entry_category_index: 0, entry_message: "", transaction_saving: false,
            category_options: ["Geen categorie"]
        },
        savings_dialogs: {
            savings_goal_dialog_open: false, goal_name: "", goal_target_text: "", goal_deadline: "",
            savings_goal_message: "", savings_goal_saving: false, savings_transfer_dialog_open: false,
            transfer_goal_id: 0, transfer_goal_name: "", transfer_is_deposit: true, transfer_amount_text: "",
            savings_transfer_message: "", savings_transfer_busy: false
        },
        dashboard: {
            dashboard_loading: false, dashboard_month_index: 0, dashboard_year_text: "",
            dashboard_is_current_month: false, dashboard_period_text: "", month_income_total_text: dash,
            month_spent_total_text: dash, month_due_total_text: dash, month_available_text: dash,
            month_due_count: 0, month_savings_rate: 0, month_has_income: false,
            month_available_negative: false,
            due_payments: list, paid_payments: list, dashboard_rows_c: list, dashboard_rows_d: list
        },
        transactions: {
            transactions_loading: false,
            expense_list_mode: 0, income_list_mode: 0, expense_search_text: "", income_search_text: "",
            expense_page_size_index: 1, income_page_size_index: 1, expense_page_number: 1,
            income_page_number: 1,
            expense_page_count: 1, income_page_count: 1, expense_show_pagination: false,
            income_show_pagination: false,
            expense_rows: list, expense_rows_mode1: list, expense_rows_mode2: list,
            income_rows: list, income_rows_mode1: list, income_rows_mode2: list,
            expense_count_mode0: 0, expense_count_mode1: 0, expense_count_mode2: 0,
            income_count_mode0: 0, income_count_mode1: 0, income_count_mode2: 0,
            expense_total_mode0_text: dash, expense_total_mode1_text: dash, expense_total_mode2_text: dash,
            income_total_mode0_text: dash, income_total_mode1_text: dash, income_total_mode2_text: dash
        },
        savings: {
            savings_goals: list, savings_total_text: "€ 0,00", active_goals_count_text: "0",
            completed_goals_count_text: "0"
        },
        insights: {
            insights_loading: false, insights_year_text: dash, insights_income_total_text: dash,
            insights_expenses_total_text: dash, insights_net_total_text: dash,
            insights_saved_total_text: dash,
            insights_income_change_text: "", insights_expenses_change_text: "", insights_average_net_text: "",
            insights_net_negative: false, insights_previous_year_text: "", insights_savings_rate: 0,
            insights_has_months: false, best_month_index: 0, best_month_net_text: "", worst_month_index: 0,
            worst_month_net_text: "", worst_month_negative: false, monthly_bars: list,
            category_breakdown: list,
            smart_insights: list, health_score: 0, health_score_fraction: 0, health_label: "",
            health_color: "#6f767e"
        },
        calendar: {
            calendar_days: list, calendar_month_index: 0, calendar_year_text: "",
            calendar_is_current_month: false,
            year_text: dash, year_loading: false, year_rows: list, year_income_total_text: dash,
            year_expenses_total_text: dash, year_saved_total_text: dash, year_net_total_text: dash,
            activity_rows: list
        },
        receipts: {
            receipt_groups: list, receipt_uploading: false, receipts_message: "",
            receipts_message_is_error: false
        },
        account: {
            user_email: dash, account_counts_text: "", period_start_day_text: "1", profile_message: "",
            profile_message_is_error: false
        }
    })

    function test_every_property_starts_at_its_default() {
        for (const area in defaults) {
            const state = MainWindow[area]
            verify(state !== undefined && state !== null, area)
            for (const name in defaults[area]) {
                const expected = defaults[area][name]
                const actual = state[name]
                verify(actual !== undefined, area + "." + name + " exists")
                if (expected === list)
                    compare(actual.count, 0, name)
                else if (name === "health_color")
                    verify(Qt.colorEqual(actual, expected), name)
                else if (Array.isArray(expected))
                    compare(Array.from(actual), expected, name)
                else
                    compare(actual, expected, name)
            }
        }
    }
}
