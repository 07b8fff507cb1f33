/*
 * Returns the window to a signed-out state in two ways: a generic sweep over Qt properties, and
 * explicit calls for data that lives in plain fields. The sweep asks each page's state object for
 * its meta-object and resets or empties what it finds there. The generations are then invalidated,
 * so that loads begun earlier find their tickets outdated when they report back.
 */
#include "app/handlers/user_state_reset.hpp"

#include "app/viewmodels/account_counts.hpp"
#include "app/window/main_window.hpp"
#include "app/window/row_list_model.hpp"

#include <QMetaProperty>
#include <QObject>

namespace tellura::app {

// A property that is neither resettable nor holds a RowListModel keeps its value, so a new
// user-bound property needs a RESET accessor to be covered here.
void reset_state_object(QObject& state, const QSet<QByteArray>& keep)
{
    const QMetaObject* meta = state.metaObject();
    // Starting at QObject's own property count skips inherited properties such as objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (keep.contains(QByteArray(property.name())))
            continue;
        if (property.isResettable()) {
            property.reset(&state);
            continue;
        }
        // A value that is not a QObject pointer reads as null, and the cast passes null through,
        // so plain values fall out here.
        if (auto* list = qobject_cast<RowListModel*>(property.read(&state).value<QObject*>()))
            list->clear_rows();
    }
}

void reset_user_bound_window_state(MainWindow& window)
{
    // Names are matched exactly against the property names, so renaming one of these properties
    // means changing it here too.
    static const QSet<QByteArray> kept_session{
        "screen",       "language_index",         "auth_busy",
        "auth_message", "i18n_probe_income_text", "i18n_probe_average_text",
    };
    reset_state_object(*window.session(), kept_session);
    reset_state_object(*window.entry());
    reset_state_object(*window.savings_dialogs());
    reset_state_object(*window.dashboard());
    reset_state_object(*window.transactions());
    reset_state_object(*window.savings());
    reset_state_object(*window.insights());
    reset_state_object(*window.calendar());
    reset_state_object(*window.receipts());
    reset_state_object(*window.account());
    forget_account_counts(*window.account());
    // What composed texts were made from, kept beside the properties.
    window.account()->profile_message_words.forget();
    window.receipts()->receipts_message_words.forget();
    window.session()->provisional_name_user_id.reset();
    // With no month or entries kept, retranslating after sign-out composes nothing; otherwise a
    // language change would bring back the previous user's rows.
    window.dashboard()->shown_month.reset();
    window.calendar()->activity_items.reset();
    // Every view and dialog supersedes what it still waits for.
    for (LoadGeneration* generation : load_generations(window))
        generation->invalidate();
}

std::vector<LoadGeneration*> load_generations(MainWindow& window)
{
    // The pointers are borrowed from the page objects and must not outlive them. A generation left
    // out of this list is not invalidated by the reset.
    return {
        &window.dashboard()->dashboard_generation,
        &window.transactions()->transactions_generation,
        &window.savings()->savings_generation,
        &window.insights()->insights_generation,
        &window.calendar()->calendar_generation,
        &window.calendar()->year_generation,
        &window.calendar()->activity_generation,
        &window.receipts()->receipts_generation,
        &window.entry()->entry_generation,
        &window.savings_dialogs()->goal_dialog_generation,
        &window.savings_dialogs()->transfer_dialog_generation,
    };
}

} // namespace tellura::app
