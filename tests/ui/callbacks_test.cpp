/*
 * Checks that calls written in QML on the MainWindow global reach the C++ handlers set on the
 * window. Recording handlers turn each call into one line of text in a log shared by the test, and
 * a table pairs each QML statement with the line it must produce. One test expects an exact match
 * for each row, and another expects silence for numbers that are no valid id. The last runs the
 * same table with no handlers set and checks the session's screen, page and language. Recorders
 * must be installed before the statements run, and the log must outlive any call to them.
 */
#include "window_fixture.hpp"

#include <QStringList>
#include <QVariant>

using tellura::app::MainWindow;

namespace {

// A handler that writes its callback's name and arguments to the log.
template <typename... Args> std::function<void(Args...)> recorder(QStringList& log, const char* name)
{
    // The log is held by reference and the name as a bare pointer, so both must live as long as
    // the handler can be called. The string literals passed as names always do.
    return [&log, name](Args... args) {
        // The fold below appends from left to right, so the text keeps the argument order. With no
        // arguments it does nothing and the parts stay empty.
        QStringList parts;
        (parts.append(QVariant::fromValue(args).toString()), ...);
        // For edit_transaction with 4294967297 this gives "edit_transaction(4294967297)", and a
        // call without arguments gives "request_logout()". Commas inside a value are not escaped,
        // so a value holding one would look like two arguments.
        log << QString::fromLatin1(name) + "(" + parts.join(",") + ")";
    };
}

// The argument types are spelled out because they can't be deduced from the log and the name. Ids
// need qint64 here: a std::function taking int also converts to one taking qint64, and with a
// 32-bit int it would log 4294967297 as 1.
void install_recorders(MainWindow& w, QStringList& log)
{
    w.on_request_login(recorder<QString, QString>(log, "request_login"));
    w.on_verify_two_factor_code(recorder<QString>(log, "verify_two_factor_code"));
    w.on_request_logout(recorder<>(log, "request_logout"));
    w.on_change_language(recorder<int>(log, "change_language"));
    w.on_load_page_data(recorder<QString>(log, "load_page_data"));
    w.on_show_previous_dashboard_month(recorder<>(log, "show_previous_dashboard_month"));
    w.on_show_next_dashboard_month(recorder<>(log, "show_next_dashboard_month"));
    w.on_refresh_transaction_list(recorder<bool>(log, "refresh_transaction_list"));
    w.on_open_new_entry_form(recorder<QString>(log, "open_new_entry_form"));
    w.on_edit_transaction(recorder<qint64>(log, "edit_transaction"));
    w.on_save_transaction(recorder<>(log, "save_transaction"));
    w.on_delete_transaction(recorder<>(log, "delete_transaction"));
    w.on_set_transaction_archived(recorder<qint64, bool>(log, "set_transaction_archived"));
    w.on_set_occurrence_paid(recorder<QString, qint64, bool>(log, "set_occurrence_paid"));
    w.on_open_new_savings_goal(recorder<>(log, "open_new_savings_goal"));
    w.on_save_savings_goal(recorder<>(log, "save_savings_goal"));
    w.on_delete_savings_goal(recorder<qint64>(log, "delete_savings_goal"));
    w.on_open_savings_transfer(recorder<QString, qint64, bool>(log, "open_savings_transfer"));
    w.on_submit_savings_transfer(recorder<>(log, "submit_savings_transfer"));
    w.on_show_previous_insights_year(recorder<>(log, "show_previous_insights_year"));
    w.on_show_next_insights_year(recorder<>(log, "show_next_insights_year"));
    w.on_show_previous_overview_year(recorder<>(log, "show_previous_overview_year"));
    w.on_show_next_overview_year(recorder<>(log, "show_next_overview_year"));
    w.on_show_previous_calendar_month(recorder<>(log, "show_previous_calendar_month"));
    w.on_show_next_calendar_month(recorder<>(log, "show_next_calendar_month"));
    w.on_add_receipt(recorder<>(log, "add_receipt"));
    w.on_delete_receipt(recorder<qint64>(log, "delete_receipt"));
    w.on_change_email(recorder<QString, QString>(log, "change_email"));
    w.on_change_password(recorder<QString, QString>(log, "change_password"));
    w.on_save_period_start_day(recorder<QString>(log, "save_period_start_day"));
}

struct Invocation {
    const char* statement; // as a screen writes it
    // Must match the recorder's format exactly: no space after a comma, no quotes around strings,
    // and booleans as true or false.
    const char* reaches;   // what the handler receives
};

// Ids above 2^32, and the largest id a number holds exactly, show that an id is never cut or rounded on its
// way from QML to the core.
const Invocation invocations[] = {
    {R"(MainWindow.request_login("anna@example.org", "geheim wachtwoord"))",
     "request_login(anna@example.org,geheim wachtwoord)"},
    {R"(MainWindow.verify_two_factor_code("123456"))", "verify_two_factor_code(123456)"},
    {"MainWindow.request_logout()", "request_logout()"},
    {"MainWindow.change_language(4)", "change_language(4)"},
    {R"(MainWindow.load_page_data("kosten"))", "load_page_data(kosten)"},
    {"MainWindow.show_previous_dashboard_month()", "show_previous_dashboard_month()"},
    {"MainWindow.show_next_dashboard_month()", "show_next_dashboard_month()"},
    {"MainWindow.refresh_transaction_list(true)", "refresh_transaction_list(true)"},
    {R"(MainWindow.open_new_entry_form("income"))", "open_new_entry_form(income)"},
    {"MainWindow.edit_transaction(9007199254740991)", "edit_transaction(9007199254740991)"},
    {"MainWindow.save_transaction()", "save_transaction()"},
    {"MainWindow.delete_transaction()", "delete_transaction()"},
    {"MainWindow.set_transaction_archived(4294967297, false)", "set_transaction_archived(4294967297,false)"},
    {R"(MainWindow.set_occurrence_paid("2024-05-31", 4294967298, true))",
     "set_occurrence_paid(2024-05-31,4294967298,true)"},
    {"MainWindow.open_new_savings_goal()", "open_new_savings_goal()"},
    {"MainWindow.save_savings_goal()", "save_savings_goal()"},
    {"MainWindow.delete_savings_goal(5000000000)", "delete_savings_goal(5000000000)"},
    {R"(MainWindow.open_savings_transfer("Vakantie", 6000000000, false))",
     "open_savings_transfer(Vakantie,6000000000,false)"},
    {"MainWindow.submit_savings_transfer()", "submit_savings_transfer()"},
    {"MainWindow.show_previous_insights_year()", "show_previous_insights_year()"},
    {"MainWindow.show_next_insights_year()", "show_next_insights_year()"},
    {"MainWindow.show_previous_overview_year()", "show_previous_overview_year()"},
    {"MainWindow.show_next_overview_year()", "show_next_overview_year()"},
    {"MainWindow.show_previous_calendar_month()", "show_previous_calendar_month()"},
    {"MainWindow.show_next_calendar_month()", "show_next_calendar_month()"},
    {"MainWindow.add_receipt()", "add_receipt()"},
    {"MainWindow.delete_receipt(7000000000)", "delete_receipt(7000000000)"},
    {R"(MainWindow.change_email("nieuw@example.org", "huidig"))", "change_email(nieuw@example.org,huidig)"},
    {R"(MainWindow.change_password("oud wachtwoord", "nieuw wachtwoord"))",
     "change_password(oud wachtwoord,nieuw wachtwoord)"},
    {R"(MainWindow.save_period_start_day("25"))", "save_period_start_day(25)"},
};

} // namespace

TEST_F(WindowFixture, EveryCallbackReachesItsHandlerWithItsArgumentsInOrder)
{
    QStringList log;
    install_recorders(main_window, log);
    // One row for each recorder installed above. A new callback needs a recorder, a row and a
    // higher count here.
    ASSERT_EQ(std::size(invocations), 30u);

    for (const Invocation& invocation : invocations) {
        // Without this, lines from earlier rows would pile up and the comparison below would fail
        // from the second row on.
        log.clear();
        run_qml(QString::fromUtf8(invocation.statement));
        // Comparing the whole list rather than searching it also catches a handler that runs
        // twice, or a second handler that runs as well.
        EXPECT_EQ(log, QStringList{QString::fromUtf8(invocation.reaches)}) << invocation.statement;
    }
}

// The four values are a fraction, NaN, 2^53 and Infinity. 9007199254740992 is one above the
// largest id in the table; from there on a double can't tell neighbours apart, as 2^53 + 1 rounds
// to 2^53.
TEST_F(WindowFixture, ANumberThatIsNoIdReachesNoHandler)
{
    QStringList log;
    install_recorders(main_window, log);
    for (const char* statement : {"MainWindow.edit_transaction(1.5)", "MainWindow.delete_receipt(NaN)",
                                  "MainWindow.delete_savings_goal(9007199254740992)",
                                  "MainWindow.set_transaction_archived(Infinity, true)"})
        run_qml(QString::fromLatin1(statement));
    // Checked once after all four statements, so the joined log in the message shows which of them
    // got through.
    EXPECT_TRUE(log.isEmpty()) << log.join(QStringLiteral("; ")).toStdString();
}

// No recorders are installed here, on purpose. The table includes change_language(4),
// load_page_data("kosten") and a login, so a window that acted on these itself would show up in
// the values checked below.
TEST_F(WindowFixture, CallbacksWithoutHandlersChangeNothing)
{
    for (const Invocation& invocation : invocations)
        run_qml(QString::fromUtf8(invocation.statement));
    EXPECT_EQ(main_window.session()->screen(), QStringLiteral("login"));
    EXPECT_EQ(main_window.session()->page(), QStringLiteral("dashboard"));
    EXPECT_EQ(main_window.session()->language_index(), 0);
}
