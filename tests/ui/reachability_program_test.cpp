// Every control of every page, of the shell and of each dialog can be reached at the smallest window, in
// every language, with long texts and right-to-left texts from the service: nothing clickable or editable
// lies outside the window or beyond what the page host can scroll to, no button label runs past its button,
// and texts from the service keep their own alignment whatever their script. Nothing of it makes Qt warn (a
// binding loop, a failed binding). Set TELLURA_SNAPSHOT_DIR to keep pictures of every page.
#include "program_fixture.hpp"
#include "qt_warning_log.hpp"

#include <QDir>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <functional>

using tellura::testing::DemoData;
using tellura::testing::GoalSeed;
using tellura::testing::TransactionSeed;

namespace {

constexpr qreal kTolerance = 0.5;

// Texts as long as a service may send them, and texts in right-to-left scripts.
const char* const kLongDescription =
    "Jaarlijkse premie inboedel- en opstalverzekering met uitgebreide dekking voor glas, water en storm";
const char* const kArabicDescription = "إيجار المرآب الشهري في وسط المدينة";
const char* const kHebrewIncome = "משכורת חודשית מהעבודה";
const char* const kLongCategory = "Verzekeringen, belastingen en overige vaste lasten van het huishouden";
const char* const kLongGoal = "Wereldreis door Zuid-Amerika en Patagonië met het hele gezin en de hond";
const char* const kHebrewGoal = "חופשה משפחתית באילת";

// A word longer than any row: a web address as a service may quote it, 226 characters whose long token
// offers no place to break a line.
const std::string kLongWord = [] {
    std::string address = "https://bank.example/d?t=";
    while (address.size() < 226)
        address += "a7F3kQ9zX2mB";
    address.resize(226);
    return address;
}();

const char* const kLanguages[] = {"nl", "en", "de", "fr", "zh"};
const char* const kPages[] = {"dashboard", "kosten", "inkomsten",    "inzicht", "kalender",  "sparen",
                              "bonnetjes", "jaar",   "activiteiten", "profiel", "binnenkort"};
const char* const kEmptyAccount = "نور";

bool has_right_to_left_script(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; });
}

QString describe(const QQuickItem* item)
{
    QStringList path;
    for (const QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
        if (!it->objectName().isEmpty())
            path.prepend(it->objectName());
    }
    return QStringLiteral("%1 (%2)").arg(path.join(QLatin1Char('/')),
                                         QString::fromLatin1(item->metaObject()->className()));
}

bool is_control(const QQuickItem* item)
{
    if (item->inherits("QQuickMouseArea"))
        return item->property("acceptedButtons").toInt() != Qt::NoButton;
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") ||
           item->inherits("QQuickControl");
}

bool is_scroll_content(const QQuickItem* item)
{
    return item->objectName() == QLatin1String("scrollContent") ||
           item->objectName() == QLatin1String("sidebarScrollContent");
}

bool inside(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance &&
           inner.right() <= outer.right() + kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

// Where a control can be brought into view: within every clipping parent up to the nearest scrolled content
// (whose whole extent its host can scroll to) or, when there is none, within the window.
bool reachable(const QQuickItem* control, const QRectF& own, const QQuickItem* window_root)
{
    for (const QQuickItem* it = control->parentItem(); it != nullptr; it = it->parentItem()) {
        const QRectF mapped = control->mapRectToItem(it, own);
        if (is_scroll_content(it)) {
            if (!inside(mapped, QRectF(0, 0, it->width(), it->height())))
                return false;
            // The viewport around it must itself lie in the window.
            const QQuickItem* viewport = it->parentItem();
            return viewport == nullptr ||
                   inside(viewport->mapRectToItem(window_root,
                                                  QRectF(0, 0, viewport->width(), viewport->height())),
                          QRectF(0, 0, window_root->width(), window_root->height()));
        }
        if ((it->clip() || it == window_root) && !inside(mapped, QRectF(0, 0, it->width(), it->height())))
            return false;
        if (it == window_root)
            return true;
    }
    return true;
}

// The part of a text item that carries glyphs, in its own coordinates.
QRectF painted_text(const QQuickItem* text)
{
    const qreal content = text->property("contentWidth").toReal();
    const int align = text->property("effectiveHorizontalAlignment").toInt();
    qreal left = 0;
    if (align & Qt::AlignRight) {
        left = text->width() - content;
    } else if (align & Qt::AlignHCenter) {
        left = (text->width() - content) / 2;
    }
    return QRectF(left, 0, content, text->height());
}

void visit(QQuickItem* item, const std::function<void(QQuickItem*)>& fn)
{
    if (!item->isVisible())
        return;
    fn(item);
    for (QQuickItem* child : item->childItems())
        visit(child, fn);
}

// One run per language, so that the five can run side by side.
class ReachabilityProgram : public ProgramFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        snapshot_dir_ = qEnvironmentVariable("TELLURA_SNAPSHOT_DIR");
        if (!snapshot_dir_.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(snapshot_dir_));
        }
        seed_long_texts();
        tellura::testing::AccountSeed empty;
        empty.username = kEmptyAccount;
        empty.email = "noor@tellura.test";
        empty.password = std::string(DemoData::password);
        fake().state().add_account(empty);
    }

    // Entries of this month that the dashboard, the lists, the calendar and the receipts show, with long and
    // right-to-left texts; goals with such names; an activity line quoting one.
    void seed_long_texts()
    {
        auto& state = fake().state();
        const auto user = std::int64_t(7); // the first account that the demo data adds
        const std::string month = state.today().substr(0, 8);
        const auto category = state.add_category(user, kLongCategory, "#0EA5E9");

        TransactionSeed long_one;
        long_one.description = kLongDescription;
        long_one.amount = 1234.56;
        long_one.date = month + "02";
        long_one.recurrence = "maandelijks";
        long_one.category_id = category;
        long_one.cost_type = "incasso";
        long_one.is_incasso = true;
        state.add_transaction(user, long_one);

        TransactionSeed arabic = long_one;
        arabic.description = kArabicDescription;
        arabic.amount = 85;
        arabic.cost_type = "normaal";
        arabic.is_incasso = false;
        state.add_transaction(user, arabic);

        TransactionSeed receipt = long_one;
        receipt.recurrence = "none";
        receipt.cost_type = "normaal";
        receipt.is_incasso = false;
        receipt.paid_dates = {receipt.date};
        const auto with_receipt = state.add_transaction(user, receipt);
        state.add_receipt(user, with_receipt, std::string(), "bon.pdf");
        receipt.description = kArabicDescription;
        state.add_receipt(user, state.add_transaction(user, receipt), std::string(), "bon.pdf");

        // The largest expense, in a category named by a long word: the insights quote that name.
        TransactionSeed word_one = long_one;
        word_one.description = kLongWord;
        word_one.amount = 24680.13;
        word_one.category_id = state.add_category(user, kLongWord, "#6366F1");
        word_one.cost_type = "normaal";
        word_one.is_incasso = false;
        state.add_transaction(user, word_one);

        TransactionSeed hebrew;
        hebrew.type = "income";
        hebrew.description = kHebrewIncome;
        hebrew.amount = 410;
        hebrew.date = month + "03";
        state.add_transaction(user, hebrew);

        GoalSeed goal;
        goal.name = kLongGoal;
        goal.target_amount = 25000;
        goal.current_amount = 1250;
        goal.deadline = state.today();
        state.add_goal(user, goal);
        goal.name = kHebrewGoal;
        state.add_goal(user, goal);
        goal.name = kLongWord;
        state.add_goal(user, goal);

        state.add_activity(user, {{"type", "transaction"},
                                  {"color", "warning"},
                                  {"titleKey", "txEdited"},
                                  {"titleParams", {{"description", kLongDescription}, {"field", "bedrag"}}},
                                  {"detailKey", "txEditedDetail"},
                                  {"detailParams", {{"oldValue", "1.200,00"}, {"newValue", "1.234,56"}}},
                                  {"by", "demo"},
                                  {"at", "2020-01-01T10:00:00Z"}});
        state.add_activity(user, {{"type", "payment"},
                                  {"color", "success"},
                                  {"titleKey", "paymentWithDesc"},
                                  {"titleParams", {{"description", kArabicDescription}}},
                                  {"detailKey", "paymentAmount"},
                                  {"detailParams", {{"amount", "85,00"}}},
                                  {"by", "demo"},
                                  {"at", "2020-01-01T11:00:00Z"}});
        state.add_activity(user, {{"type", "transaction"},
                                  {"color", "danger"},
                                  {"titleKey", "txDeleted"},
                                  {"titleParams", {{"description", kLongWord}}},
                                  {"by", kEmptyAccount},
                                  {"at", "2020-01-01T12:00:00Z"}});
    }

    void sign_in(const QString& user)
    {
        window().request_login(user, QString::fromLatin1(DemoData::password));
        ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
        settle_requests();
    }

    // Waits until the requests that the last step started have been answered and shown.
    void settle_requests() { settle(); }

    // Everything wrong with the window as it is now, one line per fault.
    QStringList faults() const
    {
        QStringList found;
        QQuickItem* root = const_cast<ReachabilityProgram*>(this)->quick_window()->contentItem();
        visit(root, [&](QQuickItem* item) {
            if (item->width() <= 0 || item->height() <= 0)
                return;
            const bool shows_text = item->inherits("QQuickText") || item->inherits("QQuickTextInput");
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() &&
                !reachable(item, painted_text(item), root))
                found << QStringLiteral("text cannot be read whole: ") + describe(item) + " \"" +
                             item->property("text").toString() + '"';
            // Wrapped or not, a text stays inside its width unless it gives way with an ellipsis.
            if (item->inherits("QQuickText") && !item->clip() &&
                item->property("elide").toInt() == Qt::ElideNone &&
                item->property("contentWidth").toReal() > item->width() + kTolerance)
                found << QStringLiteral("text runs past its width: ") + describe(item) + " \"" +
                             item->property("text").toString() + '"';
            if (is_control(item)) {
                if (!reachable(item, QRectF(0, 0, item->width(), item->height()), root))
                    found << QStringLiteral("cannot be reached: ") + describe(item);
                // A button's label stays on its button.
                if (item->inherits("QQuickMouseArea") && item->parentItem() != nullptr) {
                    QQuickItem* button = item->parentItem();
                    visit(button, [&](QQuickItem* text) {
                        if (!text->inherits("QQuickText") || text->property("text").toString().isEmpty())
                            return;
                        const QRectF glyphs = text->mapRectToItem(button, painted_text(text));
                        if (glyphs.left() < -1 || glyphs.right() > button->width() + 1)
                            found << QStringLiteral("label runs past its button: ") + describe(text) + " \"" +
                                         text->property("text").toString() + '"';
                    });
                }
            }
            if (shows_text && has_right_to_left_script(item->property("text").toString()) &&
                (item->property("effectiveHorizontalAlignment").toInt() & Qt::AlignRight))
                found << QStringLiteral("right-to-left text moved to the right: ") + describe(item);
        });
        found.removeDuplicates();
        return found;
    }

    // Checks what the window shows now and keeps a picture of it when pictures are wanted.
    void check(const QString& what)
    {
        const QString name = QStringLiteral("%1x%2_%3_%4")
                                 .arg(quick_window()->width())
                                 .arg(quick_window()->height())
                                 .arg(QString::fromLatin1(kLanguages[GetParam()]), what);
        EXPECT_EQ(faults(), QStringList()) << name.toStdString();
        if (!snapshot_dir_.isEmpty()) {
            EXPECT_TRUE(quick_window()->grabWindow().save(QDir(snapshot_dir_).filePath(name + ".png")));
        }
    }

    void check_pages(const QString& prefix)
    {
        for (const char* page : kPages) {
            session().set_page(QString::fromLatin1(page));
            settle_requests();
            check(prefix + QString::fromLatin1(page));
        }
    }

    QString snapshot_dir_;
    tellura::ui::test::QtWarningLog warnings_;
};

TEST_P(ReachabilityProgram, EveryControlOfEveryScreenPageAndDialogCanBeReachedAtTheSmallestWindow)
{
    start();
    quick_window()->resize(940, 600);
    window().change_language(GetParam());
    settle_requests();
    check("login");
    // The service's own messages show as sent, long words and all.
    const QString long_message =
        QStringLiteral("Zie ") + QString::fromStdString(kLongWord) + QStringLiteral(".");
    session().set_auth_message(long_message);
    check("login_long_message");
    session().set_auth_message(QString());
    session().set_screen(QStringLiteral("twofactor"));
    settle_requests();
    check("twofactor");
    session().set_screen(QStringLiteral("login"));

    sign_in(QString::fromLatin1(DemoData::username));
    window().account()->set_profile_message(long_message);
    window().receipts()->set_receipts_message(long_message);
    check_pages(QString());

    // A budget period that does not start on the 1st puts the period line under the month, on the dashboard
    // that is shown and on one made afresh; the 1st takes it away again.
    session().set_page(QStringLiteral("dashboard"));
    settle_requests();
    window().save_period_start_day(QStringLiteral("25"));
    settle_requests();
    check(QStringLiteral("dashboard_period_line"));
    session().set_page(QStringLiteral("profiel"));
    settle_requests();
    session().set_page(QStringLiteral("dashboard"));
    settle_requests();
    check(QStringLiteral("dashboard_period_line_made_afresh"));
    window().save_period_start_day(QStringLiteral("1"));
    settle_requests();
    check(QStringLiteral("dashboard_without_period_line"));

    // The dialogs over the costs page, with the texts the core puts into them.
    session().set_page(QStringLiteral("kosten"));
    settle_requests();
    const auto rows = window().transactions()->expense_rows()->rows();
    const auto with_description = [&](const char* description) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
            return row.description == QString::fromUtf8(description);
        });
        return found == rows.end() ? qint64(0) : found->id;
    };
    const qint64 long_entry = with_description(kLongDescription);
    const qint64 arabic_entry = with_description(kArabicDescription);
    ASSERT_NE(long_entry, 0);
    ASSERT_NE(arabic_entry, 0);
    struct Dialog {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const auto close_entry = [&] { window().entry()->set_transaction_dialog_open(false); };
    const Dialog dialogs[] = {
        {"dialog_entry_new", [&] { window().open_new_entry_form(QStringLiteral("expense")); }, close_entry},
        {"dialog_entry_long", [&] { window().edit_transaction(double(long_entry)); }, close_entry},
        {"dialog_entry_rtl", [&] { window().edit_transaction(double(arabic_entry)); }, close_entry},
        {"dialog_goal", [&] { window().open_new_savings_goal(); },
         [&] { window().savings_dialogs()->set_savings_goal_dialog_open(false); }},
        {"dialog_transfer", [&] { window().open_savings_transfer(QString::fromUtf8(kLongGoal), 1, true); },
         [&] { window().savings_dialogs()->set_savings_transfer_dialog_open(false); }},
    };
    for (const Dialog& dialog : dialogs) {
        dialog.open();
        settle_requests();
        check(QString::fromLatin1(dialog.name));
        dialog.close();
    }

    // The usual size, and the far ends of the scrolled areas, for comparison by eye.
    if (!snapshot_dir_.isEmpty()) {
        session().set_page(QStringLiteral("dashboard"));
        settle_requests();
        QQuickItem* host = item("pageHost");
        QQuickItem* sidebar = item("sidebar");
        ASSERT_TRUE(host && sidebar);
        host->setProperty("offset_x", -host->property("maximum_x").toReal());
        host->setProperty("offset_y", -100);
        sidebar->setProperty("offset_y", -sidebar->property("maximum_y").toReal());
        settle_requests();
        check("dashboard_scrolled_to_the_ends");
        host->setProperty("offset_x", 0);
        host->setProperty("offset_y", 0);
        sidebar->setProperty("offset_y", 0);
        quick_window()->resize(1200, 800);
        check_pages(QString());
        quick_window()->resize(940, 600);
    }

    // An account with nothing in it shows the empty states, under a name written right to left.
    window().request_logout();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("login"); }));
    sign_in(QString::fromUtf8(kEmptyAccount));
    check_pages(QStringLiteral("empty_"));
    window().request_logout();
    settle_requests();
    EXPECT_EQ(warnings_.messages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ReachabilityProgram, testing::Range(0, 5),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(kLanguages[info.param]);
                         });

} // namespace
