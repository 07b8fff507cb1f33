// A double click never acts on what its first click opened, in the whole program against the fake service.
// The first click of a double click on a row opens the entry dialog, on "+ Nieuwe kost" the new-entry dialog,
// on a goal's buttons the transfer dialog; the second (and a third) click then lands on whatever the dialog
// put under the pointer: "Verwijderen", "Opslaan", "Annuleren", a selector, the dimmed backdrop. Those clicks
// must do nothing: one request for the entry, no change sent, the dialog open without a message. A deliberate
// click after the double-click interval acts as before.
//
// The double-click interval is made long while the clicks are given, so that the dialog surely appears
// between them however busy the machine is; it is shortened for the deliberate click.
#include "app/receipts/quick_receipt_file_picker.hpp"
#include "program_fixture.hpp"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStyleHints>
#include <functional>
#include <string>
#include <vector>

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

using tellura::testing::DemoData;
using tellura::testing::TransactionSeed;
using tellura::ui::test::find_item;

namespace {

constexpr int kLongInterval = 60000;
constexpr int kShortInterval = 150;

// The window sizes the program is tried at: its first size and its least one.
class OpeningDoubleClick : public ProgramFixture, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Enough income rows that the list reaches under every control of the dialog at the smaller size.
        auto& state = fake().state();
        for (int i = 0; i < 8; ++i) {
            TransactionSeed seed;
            seed.type = "income";
            seed.description = "Bijbaan " + std::to_string(i + 1);
            seed.amount = 100 + i;
            seed.date = state.today().substr(0, 8) + "03";
            seed.recurrence = "maandelijks";
            state.add_transaction(kDemoUser, seed);
        }
    }

    // Starts the program at the size under test and signs in.
    void start_signed_in()
    {
        start();
        quick_window()->resize(GetParam());
        window().request_login(QString::fromLatin1(DemoData::username),
                               QString::fromLatin1(DemoData::password));
        ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    }
    void show_page(const char* page, const char* waiting_for)
    {
        session().set_page(QString::fromLatin1(page));
        ASSERT_TRUE(wait_for([&] {
            return item(waiting_for) != nullptr && !window().transactions()->transactions_loading() &&
                   !window().dashboard()->dashboard_loading();
        })) << page;
        settle();
    }

    static void use_interval(int milliseconds)
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(milliseconds);
    }
    // A click after this is a new one, not part of a double click with the clicks before.
    static void wait_past_double_click(int milliseconds = kShortInterval)
    {
        use_interval(milliseconds);
        QTest::qWait(milliseconds + 50);
    }

    void click_at(QPointF point)
    {
        QTest::mouseClick(quick_window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    }
    static QPointF centre_of(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    QQuickItem* in_dialog(const char* dialog, const char* name)
    {
        QQuickItem* frame = item(dialog);
        return frame ? find_item(frame, QString::fromLatin1(name)) : nullptr;
    }

    // Changes the service was asked for: everything but reading.
    std::vector<std::string> changes() const
    {
        std::vector<std::string> sent;
        for (const auto& request : fake().requests())
            if (request.method != "GET")
                sent.push_back(request.method + " " + request.path);
        return sent;
    }
    std::size_t entry_reads() const
    {
        static const QRegularExpression entry(QStringLiteral("^/api/transactions/\\d+$"));
        std::size_t reads = 0;
        for (const auto& request : fake().requests())
            if (request.method == "GET" && entry.match(QString::fromStdString(request.path)).hasMatch())
                ++reads;
        return reads;
    }

    // The first item below `root` (itself included) that `matches`, searching the whole visual tree.
    static QQuickItem* first_item(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches)
    {
        std::vector<QQuickItem*> pending{root};
        while (!pending.empty()) {
            QQuickItem* candidate = pending.back();
            pending.pop_back();
            if (matches(candidate))
                return candidate;
            for (QQuickItem* child : candidate->childItems())
                pending.push_back(child);
        }
        return nullptr;
    }

    // The body of a transaction row that takes a press at that point of the window, if any.
    QQuickItem* row_body_at(QPointF point)
    {
        QQuickItem* viewport = item("viewport");
        if (viewport == nullptr || !viewport->contains(viewport->mapFromScene(point)))
            return nullptr;
        return first_item(quick_window()->contentItem(), [&](QQuickItem* candidate) {
            return candidate->objectName() == QStringLiteral("touchArea") && candidate->isVisible() &&
                   is_in_transaction_row(candidate) && candidate->contains(candidate->mapFromScene(point));
        });
    }
    static bool is_in_transaction_row(QQuickItem* item)
    {
        for (QQuickItem* up = item; up != nullptr; up = up->parentItem())
            if (QString::fromLatin1(up->metaObject()->className())
                    .startsWith(QStringLiteral("TransactionRow")))
                return true;
        return false;
    }

    // Whether the selector shows its list of options.
    static bool option_list_open(QQuickItem* selector)
    {
        QObject* list = selector ? selector->property("popup").value<QObject*>() : nullptr;
        return list != nullptr && list->property("visible").toBool();
    }

    // Gives the clicks of a double click and then a third one at `point`, the second after `opened` holds;
    // checks after each of the later ones with `unchanged`.
    void triple_click(QPointF point, const std::function<bool()>& opened,
                      const std::function<void(const char*)>& unchanged)
    {
        use_interval(kLongInterval);
        QElapsedTimer since_first;
        since_first.start();
        click_at(point);
        ASSERT_TRUE(wait_for(opened)) << "the first click opens it";
        click_at(point);
        settle();
        unchanged("after a double click");
        click_at(point);
        ASSERT_LT(since_first.elapsed(), kLongInterval)
            << "the clicks came too slowly to be one double click";
        settle();
        unchanged("after a triple click");
    }

    // A deliberate click after the double-click interval acts as before: "Annuleren" closes the dialog.
    void close_by_cancel(const char* dialog)
    {
        wait_past_double_click();
        QQuickItem* cancel = in_dialog(dialog, "cancelButton");
        ASSERT_NE(cancel, nullptr) << dialog;
        click_at(centre_of(cancel));
        ASSERT_TRUE(wait_for([&] { return item(dialog) == nullptr; })) << "Annuleren closes " << dialog;
    }

    static constexpr std::int64_t kDemoUser = 7; // the first account that the demo data adds
};

TEST_P(OpeningDoubleClick, ADoubleClickOnARowOpensItsEntryAndDoesNothingInTheDialog)
{
    start_signed_in();
    tellura::app::EntryDialogState& entry = *window().entry();
    const QSize size = GetParam();

    for (const char* page : {"kosten", "inkomsten", "dashboard"}) {
        SCOPED_TRACE(page);
        show_page(page, "TransactionRow");
        ASSERT_TRUE(wait_for([&] { return row_body_at(QPointF(size.width() * 0.6, size.height() * 0.75)); }));

        // Where the dialog's parts show at this size: open it once without a click and look.
        wait_past_double_click();
        window().edit_transaction(double(window().dashboard()->due_payments()->rows().at(0).id));
        ASSERT_TRUE(
            wait_for([&] { return in_dialog("TransactionDialog", "TransactionDialogDeleteButton"); }));
        QQuickItem* card = in_dialog("TransactionDialog", "card");
        ASSERT_NE(card, nullptr);
        std::vector<std::pair<std::string, QPointF>> points;
        for (const char* part :
             {"TransactionDialogDeleteButton", "primaryButton", "cancelButton", "categorySelector"})
            points.emplace_back(part, centre_of(in_dialog("TransactionDialog", part)));
        const QRectF card_area = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        entry.set_transaction_dialog_open(false);
        ASSERT_TRUE(wait_for([&] { return item("TransactionDialog") == nullptr; }));
        // The dimmed backdrop beside the card, where a row lies beneath.
        for (qreal y = card_area.top() + 20; y < card_area.bottom(); y += 20) {
            const QPointF beside(card_area.right() + 30, y);
            if (row_body_at(beside) != nullptr) {
                points.emplace_back("backdrop", beside);
                break;
            }
        }
        ASSERT_EQ(points.size(), 5u) << "no row beside the dialog";

        for (const auto& [part, point] : points) {
            SCOPED_TRACE(part);
            ASSERT_NE(row_body_at(point), nullptr) << "no row under that point";
            wait_past_double_click();
            fake().clear_requests();
            triple_click(
                point, [&] { return entry.transaction_dialog_open() && entry.entry_id() != 0; },
                [&](const char* when) {
                    EXPECT_EQ(entry_reads(), 1u) << when;
                    EXPECT_EQ(changes(), std::vector<std::string>{}) << when;
                    EXPECT_TRUE(entry.transaction_dialog_open()) << when;
                    EXPECT_EQ(entry.entry_message(), QString()) << when;
                    EXPECT_FALSE(option_list_open(in_dialog("TransactionDialog", "categorySelector")))
                        << when;
                });
            close_by_cancel("TransactionDialog");
        }
    }
}

TEST_P(OpeningDoubleClick, ADoubleClickOnAButtonThatOpensADialogLeavesItOpenAndUntouched)
{
    start_signed_in();
    const tellura::app::EntryDialogState& entry = *window().entry();
    const tellura::app::SavingsDialogsState& savings = *window().savings_dialogs();
    struct Case {
        const char* page;
        const char* button;
        const char* dialog;
        std::function<bool()> open;
        std::function<QString()> message;
    };
    const auto entry_open = [&] { return entry.transaction_dialog_open(); };
    const auto entry_message = [&] { return entry.entry_message(); };
    const auto transfer_open = [&] { return savings.savings_transfer_dialog_open(); };
    const auto transfer_message = [&] { return savings.savings_transfer_message(); };
    const Case cases[] = {
        {"kosten", "newEntryButton", "TransactionDialog", entry_open, entry_message},
        {"inkomsten", "newEntryButton", "TransactionDialog", entry_open, entry_message},
        {"dashboard", "newEntryButton", "TransactionDialog", entry_open, entry_message},
        {"sparen", "newGoalButton", "SavingsGoalDialog", [&] { return savings.savings_goal_dialog_open(); },
         [&] { return savings.savings_goal_message(); }},
        {"sparen", "depositButton", "SavingsTransferDialog", transfer_open, transfer_message},
        {"sparen", "withdrawButton", "SavingsTransferDialog", transfer_open, transfer_message},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.button);
        show_page(c.page, c.button);
        const QPointF point = centre_of(item(c.button));
        wait_past_double_click();
        fake().clear_requests();
        triple_click(point, c.open, [&](const char* when) {
            EXPECT_TRUE(c.open()) << when;
            EXPECT_EQ(c.message(), QString()) << when;
            EXPECT_EQ(changes(), std::vector<std::string>{}) << when;
        });
        close_by_cancel(c.dialog);
    }
}

TEST_P(OpeningDoubleClick, ADoubleClickOnASelectorOrTheLanguagePickerLeavesItsListOpen)
{
    start_signed_in();
    const auto language_list_open = [&] {
        QObject* list = item("AppShell")->property("last_popup").value<QObject*>();
        return list != nullptr && list->property("visible").toBool();
    };
    // The sidebar scrolled to its foot, where the language row is at the smaller size.
    QQuickItem* sidebar = item("sidebar");
    sidebar->setProperty("offset_y", -sidebar->property("maximum_y").toReal());
    QQuickItem* picker = item("pickerButton");
    ASSERT_NE(picker, nullptr);
    triple_click(centre_of(picker), language_list_open, [&](const char* when) {
        EXPECT_TRUE(language_list_open()) << when;
        EXPECT_EQ(session().language_index(), 0) << when;
    });
    // After the interval the button takes its click again: the press beside the list closes it.
    wait_past_double_click();
    click_at(centre_of(picker));
    ASSERT_TRUE(wait_for([&] { return !language_list_open(); }));

    // Every option list is the shared selector's: the entry dialog's category list stands for all.
    show_page("kosten", "newEntryButton");
    window().open_new_entry_form(QStringLiteral("expense"));
    ASSERT_TRUE(wait_for([&] { return in_dialog("TransactionDialog", "categorySelector") != nullptr; }));
    QQuickItem* selector = in_dialog("TransactionDialog", "categorySelector");
    const int chosen = window().entry()->entry_category_index();
    wait_past_double_click();
    triple_click(
        centre_of(selector), [&] { return option_list_open(selector); },
        [&](const char* when) {
            EXPECT_TRUE(option_list_open(selector)) << when;
            EXPECT_EQ(window().entry()->entry_category_index(), chosen) << when;
        });
    // After the interval the box takes its click again: it closes the list.
    wait_past_double_click();
    click_at(centre_of(selector));
    EXPECT_TRUE(wait_for([&] { return !option_list_open(selector); }));
}

TEST_P(OpeningDoubleClick, TheReceiptPickerTakesNoPressOfItsDoubleClickAndBlocksTheWindowBehindIt)
{
    start_signed_in();
    show_page("bonnetjes", "removeArea");
    const auto picker = [&]() -> QObject* {
        // Qt's own file dialog, shown in the window as a popup.
        for (QObject* child : quick_window()->children())
            if (child->inherits("QQuickFileDialogImpl") && child->property("visible").toBool())
                return child;
        return nullptr;
    };
    const auto picker_open = [&] {
        QObject* dialog = app_->engine().findChild<QObject*>(
            QString::fromLatin1(tellura::app::QuickReceiptFilePicker::kDialogObjectName));
        return dialog != nullptr && dialog->property("visible").toBool() && picker() != nullptr;
    };
    tellura::app::ReceiptsState& receipts = *window().receipts();
    fake().clear_requests();
    triple_click(centre_of(item("uploadButton")), picker_open, [&](const char* when) {
        EXPECT_TRUE(picker_open()) << when;
        EXPECT_TRUE(receipts.receipt_uploading()) << when;
        EXPECT_EQ(changes(), std::vector<std::string>{}) << when;
    });
    ASSERT_TRUE(picker_open());

    // Behind the open picker nothing takes a click, also long after it opened: not a receipt's ✕ beside it,
    // not the sidebar.
    wait_past_double_click();
    QObject* dialog = picker();
    const QRectF picker_area(dialog->property("x").toReal(), dialog->property("y").toReal(),
                             dialog->property("width").toReal(), dialog->property("height").toReal());
    QQuickItem* remove_beside = first_item(quick_window()->contentItem(), [&](QQuickItem* candidate) {
        return candidate->objectName() == QStringLiteral("removeArea") && candidate->isVisible() &&
               !picker_area.contains(centre_of(candidate));
    });
    ASSERT_NE(remove_beside, nullptr) << "no receipt beside the picker";
    click_at(centre_of(remove_beside));
    click_at(centre_of(item("nav_dashboard")));
    settle();
    EXPECT_EQ(changes(), std::vector<std::string>{}) << "no receipt removed";
    EXPECT_EQ(session().page(), QStringLiteral("bonnetjes"));
    EXPECT_TRUE(picker_open()) << "a click beside the picker does not close it";
    // The keys go to the picker.
    QQuickItem* focused = quick_window()->activeFocusItem();
    auto* picker_content = dialog->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(picker_content, nullptr);
    EXPECT_TRUE(focused != nullptr && (focused == picker_content || picker_content->isAncestorOf(focused)));

    // Its own buttons take a deliberate click after the interval: "Cancel" closes it without a choice.
    QQuickItem* cancel = first_item(picker_content->parentItem(), [](QQuickItem* candidate) {
        return candidate->inherits("QQuickAbstractButton") &&
               candidate->property("text") == QStringLiteral("Cancel");
    });
    ASSERT_NE(cancel, nullptr);
    click_at(centre_of(cancel));
    EXPECT_TRUE(wait_for([&] { return !receipts.receipt_uploading(); }));
    EXPECT_EQ(receipts.receipts_message(), QString());
    // Qt's popup goes with the dialog that showed it rather than staying in the window after every pick.
    EXPECT_TRUE(wait_for([&] {
        for (QObject* child : quick_window()->children())
            if (child->inherits("QQuickFileDialogImpl"))
                return false;
        return true;
    }));
}

INSTANTIATE_TEST_SUITE_P(AtBothSizes, OpeningDoubleClick, testing::Values(QSize(1200, 800), QSize(940, 600)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

} // namespace
