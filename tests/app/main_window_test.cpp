/*
 * Checks the state objects that the window hands to its screens, the callbacks the screens raise,
 * and the link between a page change and a page load. The property tests walk the Qt meta-objects
 * of all areas, so they compare what is declared rather than what a screen happens to use. The
 * setter tests call the C++ setters directly and count change signals. The page tests need an
 * event loop pass between a write and its effect: writes are gathered first, and the load handler
 * runs once the pending events are processed.
 */
#include "app/support/app_fixture.hpp"
#include "app/window/main_window.hpp"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tellura::app;

namespace {

// Both property tests walk this list, so an area left out of it goes unchecked: its properties are
// neither counted nor tested for write access.
QList<QObject*> areas(const MainWindow& window)
{
    return {window.session(),      window.entry(),   window.savings_dialogs(), window.dashboard(),
            window.transactions(), window.savings(), window.insights(),        window.calendar(),
            window.receipts(),     window.account()};
}

// `current` must equal what the state holds on entry and `other` must differ from it, or the first
// two counts fail. The state is left holding `other`, which a caller can build on. The spy lives
// only as long as one call, so each call counts from zero.
template <typename State, typename T>
void expect_silent_on_equal_write(State& state, void (State::*set)(const T&), void (State::*changed)(),
                                  const T& current, const T& other)
{
    QSignalSpy spy(&state, changed);
    (state.*set)(current);
    EXPECT_EQ(spy.count(), 0);
    (state.*set)(other);
    EXPECT_EQ(spy.count(), 1);
    (state.*set)(other);
    EXPECT_EQ(spy.count(), 1);
}

} // namespace

TEST(MainWindow, HasEveryRootPropertyOnceAcrossItsAreas)
{
    MainWindow window{nullptr};
    QSet<QByteArray> names;
    int count = 0;
    for (QObject* area : areas(window)) {
        const QMetaObject* meta = area->metaObject();
        // Starting at propertyOffset() skips inherited properties. QObject's own objectName would
        // otherwise turn up in every area and count as a repeated name.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            names.insert(meta->property(i).name());
            ++count;
        }
    }
    // The count includes repeats while the set drops them: a name used in two areas would give 134
    // and 133. A property added to or removed from an area changes both numbers here.
    EXPECT_EQ(count, 134);
    EXPECT_EQ(names.size(), 134) << "a property name is used in two areas";
}

TEST(MainWindow, SettersEmitOnlyWhenTheValueChanges)
{
    MainWindow window{nullptr};
    expect_silent_on_equal_write(*window.session(), &SessionState::set_screen, &SessionState::screen_changed,
                                 QStringLiteral("login"), QStringLiteral("dashboard"));
    // The low 32 bits of 2^40 are all zero, so a setter that narrowed the id would see 0 again and
    // emit nothing.
    expect_silent_on_equal_write(*window.entry(), &EntryDialogState::set_entry_id,
                                 &EntryDialogState::entry_id_changed, qint64(0), qint64(1) << 40);
    expect_silent_on_equal_write(*window.account(), &AccountState::set_profile_message_is_error,
                                 &AccountState::profile_message_is_error_changed, false, true);
    expect_silent_on_equal_write(*window.insights(), &InsightsState::set_health_score_fraction,
                                 &InsightsState::health_score_fraction_changed, 0.0f, 0.5f);
    expect_silent_on_equal_write(*window.insights(), &InsightsState::set_health_color,
                                 &InsightsState::health_color_changed, QColor(0x6f, 0x76, 0x7e),
                                 QColor(0x10, 0xb9, 0x81));
    expect_silent_on_equal_write(
        *window.entry(), &EntryDialogState::set_category_options, &EntryDialogState::category_options_changed,
        QStringList{QStringLiteral("Geen categorie")},
        QStringList{QStringLiteral("Geen categorie"), QStringLiteral("Boodschappen")});

    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    expect_silent_on_equal_write(*window.session(), &SessionState::set_avatar_image,
                                 &SessionState::avatar_image_changed, QImage(), picture);
    // The call above left `picture` stored. The copy has its own pixel buffer, so this holds only
    // if the setter compares image contents and not image identity.
    QSignalSpy spy(window.session(), &SessionState::avatar_image_changed);
    window.session()->set_avatar_image(picture.copy()); // same pixels, another image
    EXPECT_EQ(spy.count(), 0);
}

TEST(MainWindow, KeepsIdsBeyond32Bits)
{
    MainWindow window{nullptr};
    // 2^53 - 1 = 9007199254740991 is the top of the range in which a double, and so a JavaScript
    // number in QML, holds every integer exactly.
    const qint64 id = (qint64(1) << 53) - 1;
    window.entry()->set_entry_id(id);
    window.savings_dialogs()->set_transfer_goal_id(id);
    EXPECT_EQ(window.entry()->property("entry_id").toLongLong(), id);
    EXPECT_EQ(window.savings_dialogs()->property("transfer_goal_id").toLongLong(), id);
}

TEST(MainWindow, CallbackWithoutHandlerDoesNothingAndANewHandlerReplacesTheOld)
{
    MainWindow window{nullptr};
    // No handler is set yet; these two calls pass by returning normally, with and without
    // text-only arguments.
    window.request_login(QStringLiteral("anna"), QStringLiteral("geheim"));
    window.set_occurrence_paid(QStringLiteral("2024-05-01"), 7, true);

    QStringList calls;
    window.on_request_login([&](QString user, QString) { calls << QStringLiteral("first ") + user; });
    window.on_request_login([&](QString user, QString) { calls << QStringLiteral("second ") + user; });
    window.request_login(QStringLiteral("anna"), QStringLiteral("geheim"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("second anna")});
}

TEST(MainWindow, HandlerMayReplaceItselfWhileItRuns)
{
    MainWindow window{nullptr};
    QStringList calls;
    // The handler replaces itself and then still uses its capture of `calls`. The window must
    // therefore keep the running function alive until it returns; destroying it on replacement
    // would leave the last line reading a dead closure. The replacement takes effect from the next
    // request.
    window.on_request_logout([&] {
        calls << QStringLiteral("old");
        window.on_request_logout([&] { calls << QStringLiteral("new"); });
        calls << QStringLiteral("old still running");
    });
    window.request_logout();
    window.request_logout();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("old"), QStringLiteral("old still running"),
                                  QStringLiteral("new")}));
}

class PageChanges : public tellura::test::AppFixture {
protected:
    PageChanges()
        : AppFixture({.window = true})
    {
        // Registered before a test body processes any events, so a load still queued from building
        // the window would be recorded too.
        window().on_load_page_data([this](QString page) { loads << page; });
    }

    void settle() { QCoreApplication::processEvents(); }

    QStringList loads;
};

TEST_F(PageChanges, BuildingTheWindowLoadsNothing)
{
    settle();
    EXPECT_TRUE(loads.isEmpty());
}

TEST_F(PageChanges, SeveralWritesInOnePassLoadTheFinalPageOnce)
{
    window().session()->set_page(QStringLiteral("kosten"));
    window().session()->set_page(QStringLiteral("sparen"));
    window().session()->set_page(QStringLiteral("inzicht"));
    EXPECT_TRUE(loads.isEmpty()) << "nothing happens during the writes";
    settle();
    EXPECT_EQ(loads, QStringList{QStringLiteral("inzicht")});
    // A second pass shows that the three writes left no further load queued behind the first.
    settle();
    EXPECT_EQ(loads.size(), 1);
}

TEST_F(PageChanges, AnUndoneChangeOrTheSamePageLoadsNothing)
{
    // The window starts on the dashboard, so these two writes cancel out. What counts is the page
    // at the end of the pass compared with the one before it, not the number of change signals in
    // between.
    window().session()->set_page(QStringLiteral("sparen"));
    window().session()->set_page(QStringLiteral("dashboard"));
    settle();
    window().session()->set_page(QStringLiteral("dashboard"));
    settle();
    EXPECT_TRUE(loads.isEmpty());
}

TEST_F(PageChanges, EachSettledChangeLoadsOnceWhateverTheScreen)
{
    window().session()->set_page(QStringLiteral("kosten"));
    settle();
    // The screen changes in the same pass as the page: it neither holds back the load of "jaar"
    // nor adds one of its own.
    window().session()->set_screen(QStringLiteral("twofactor"));
    window().session()->set_page(QStringLiteral("jaar"));
    settle();
    EXPECT_EQ(loads, (QStringList{QStringLiteral("kosten"), QStringLiteral("jaar")}));
}

TEST(MainWindow, ScreensWriteOnlyTheirFormsFiltersNavigationAndDialogFlags)
{
    MainWindow window{nullptr};
    QSet<QByteArray> writable;
    for (QObject* area : areas(window)) {
        const QMetaObject* meta = area->metaObject();
        // isWritable() speaks of the property as QML sees it. A state with a C++ setter can still
        // be read-only for the screens, and such names must stay out of the set.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            if (meta->property(i).isWritable())
                writable.insert(meta->property(i).name());
    }
    const QSet<QByteArray> expected{"page", "i18n_probe_income_text", "i18n_probe_average_text",
                                    // entry dialog
                                    "transaction_dialog_open", "entry_description", "entry_amount_text",
                                    "entry_date", "entry_recurrence_index", "entry_category_index",
                                    // savings dialogs
                                    "savings_goal_dialog_open", "goal_name", "goal_target_text",
                                    "goal_deadline", "savings_transfer_dialog_open", "transfer_amount_text",
                                    // costs and income pages
                                    "expense_list_mode", "expense_search_text", "expense_page_size_index",
                                    "expense_page_number", "income_list_mode", "income_search_text",
                                    "income_page_size_index", "income_page_number",
                                    // account page
                                    "period_start_day_text"};
    EXPECT_EQ(writable, expected);
}
