import QtQuick
import Tellura
import Tellura.App

// The income page: the shared list page bound to the window's income_ properties. The page number and page size
// are shared both ways: the pagination bar writes them here, the core clamps and writes them back.
TransactionListPage {
    id: page
    objectName: "IncomePage"

    readonly property var _state: MainWindow.transactions

    is_income_page: true
    new_entry_text: "+ Nieuwe inkomst"
    search_placeholder_text: qsTr("Zoek inkomsten...")
    loading: _state ? _state.transactions_loading : false
    has_search_text: _state ? _state.income_search_text !== "" : false
    search_text: _state ? _state.income_search_text : ""
    list_mode: _state ? _state.income_list_mode : 0
    rows_mode0: _state ? _state.income_rows : null
    rows_mode1: _state ? _state.income_rows_mode1 : null
    rows_mode2: _state ? _state.income_rows_mode2 : null
    count_mode0: _state ? _state.income_count_mode0 : 0
    count_mode1: _state ? _state.income_count_mode1 : 0
    count_mode2: _state ? _state.income_count_mode2 : 0
    total_mode0_text: _state ? _state.income_total_mode0_text : ""
    total_mode1_text: _state ? _state.income_total_mode1_text : ""
    total_mode2_text: _state ? _state.income_total_mode2_text : ""
    page_count: _state ? _state.income_page_count : 1
    show_pagination: _state ? _state.income_show_pagination : false

    // Binding elements follow the window even after the bar wrote the page's property, which would end a
    // plain binding; later values from the core (a clamped page number) therefore still arrive.
    Binding {
        target: page
        property: "page_number"
        value: page._state ? page._state.income_page_number : 1
    }
    Binding {
        target: page
        property: "page_size_index"
        value: page._state ? page._state.income_page_size_index : 1
    }
    onPage_numberChanged: {
        if (_state && _state.income_page_number !== page_number)
            _state.income_page_number = page_number;
    }
    onPage_size_indexChanged: {
        if (_state && _state.income_page_size_index !== page_size_index)
            _state.income_page_size_index = page_size_index;
    }

    onAdd_entry: MainWindow.open_new_entry_form("income")
    onSelect_list_mode: mode => {
        _state.income_list_mode = mode;
        _state.income_page_number = 1;
        MainWindow.refresh_transaction_list(true);
    }
    onSearch_changed: text => {
        _state.income_search_text = text;
        _state.income_page_number = 1;
        MainWindow.refresh_transaction_list(true);
    }
    onRefresh_list: MainWindow.refresh_transaction_list(true)
    onSet_entry_archived: (transaction_id, archived) => MainWindow.set_transaction_archived(transaction_id, archived)
    onEdit_entry: transaction_id => MainWindow.edit_transaction(transaction_id)
    onSet_entry_paid: (occurrence_date, transaction_id, paid) => MainWindow.set_occurrence_paid(occurrence_date, transaction_id, paid)
}
