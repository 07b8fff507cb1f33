// The dashboard's four sections in a page column, fed from C++ the way the core feeds them: what they show
// per state, what their buttons and rows ask of the window, their sizes, and snapshots with realistic data.
// Set TELLURA_SNAPSHOT_DIR to keep the PNGs (scripts/snapshots.sh).
#include "app/i18n/language_switch.hpp"
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QTest>
#include <functional>

using tellura::app::TransactionRowData;
using tellura::ui::test::find_item;
using tellura::ui::test::unpremultiplied;
using tellura::ui::test::wait_past_double_click;

namespace {

// Expects `date` as yyyy-MM-dd: the split on '-' is indexed up to parts[2] without a check, so a
// shorter text would read past the list. "2026-03-15" gives the display text "15-03-2026".
TransactionRowData payment(qint64 id, const char* description, const char* date, const char* amount)
{
    TransactionRowData row;
    row.id = id;
    // Descriptions and amounts go through UTF-8 because they hold characters such as "€"; the date
    // is plain ASCII, so Latin-1 is enough.
    row.description = QString::fromUtf8(description);
    row.date = QString::fromLatin1(date);
    const QStringList parts = row.date.split('-');
    row.date_text = parts[2] + '-' + parts[1] + '-' + parts[0];
    row.amount_text = QString::fromUtf8(amount);
    row.recurrence_text = QStringLiteral("Maandelijks");
    row.recurrence_index = 4;
    // A QColor made from a bare RGB number is fully opaque, whatever its top byte holds.
    row.color = QColor(0x3b82f6);
    row.palette_color = QColor(0x00b2b8);
    return row;
}

// A test writes its data into `main_window` and calls `show()`, which builds the QML scene bound
// to that data, then looks items up by objectName. Data may be set before or after `show()`, since
// the bindings follow later writes as well. Item pointers are good only as long as the window and
// the list that made them.
class DashboardSections : public WindowFixture {
protected:
    // The four sections in a column placed like the page host places them: at most 1180 wide, centred, at
    // least 24 from either side of a page area `page_width` wide.
    bool show(int page_width = 1228, int page_height = 760)
    {
        // Width 1228 gives (1228 - 1180) / 2 = 24 and width 1500 gives 160. For 900 the difference
        // is negative, so the floor of 24 applies and the column becomes 852 wide.
        const int margin = std::max((page_width - 1180) / 2, 24);
        QQmlComponent component(&engine);
        // Each `arg()` fills every place of the lowest marker still left, so the calls must stay
        // in the order width, height, margin. With 1500 the column gets x 160 and width 1500 - 2 *
        // 160 = 1180.
        component.setData(QStringLiteral(R"(
            import QtQuick
            import Tellura
            import Tellura.App
            Rectangle {
                width: %1; height: %2; color: "#f8fafc"
                Column {
                    objectName: "column"
                    x: %3; y: 24; width: %1 - 2 * %3; spacing: 18
                    DashboardMonthHeader { objectName: "header"; width: parent.width; dashboard: MainWindow.dashboard }
                    DashboardSummaryCards { objectName: "cards"; width: parent.width; dashboard: MainWindow.dashboard }
                    DuePaymentsSection {
                        objectName: "due"; width: parent.width; dashboard: MainWindow.dashboard
                        actions: MainWindow.transaction_actions
                    }
                    PaidPaymentsSection {
                        objectName: "paid"; width: parent.width; dashboard: MainWindow.dashboard
                        actions: MainWindow.transaction_actions
                    }
                }
            })")
                              .arg(page_width)
                              .arg(page_height)
                              .arg(margin)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/tests/Dashboard.qml")));
        // A QML error makes `create()` return null. The failure is reported with the component's
        // error text and passed on as false, because an ASSERT cannot be used in a function that
        // returns a value; callers wrap `show()` in ASSERT_TRUE instead.
        auto* item = qobject_cast<QQuickItem*>(component.create());
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (!item)
            return false;
        window = std::make_unique<QQuickWindow>();
        window->resize(page_width, page_height);
        // The visual parent makes the item part of the window's scene; the QObject parent set next
        // makes the window delete it. Both are needed, as `component` is gone when this function
        // returns while the item has to live on.
        item->setParentItem(window->contentItem());
        item->setParent(window.get());
        scene = item;
        window->show();
        // Exposure alone does not mean that anything has been drawn, so a frame is awaited too.
        // Tests may then read positions and sizes that are settled during that frame.
        return QTest::qWaitForWindowExposed(window.get()) && tellura::ui::test::wait_for_frame(window.get());
    }

    QQuickItem* find(const char* name) const { return find_item(scene, QString::fromLatin1(name)); }
    // Names such as "count", "title" and "value" occur in several sections or cards, so the search
    // has to start below the right parent.
    QQuickItem* find_in(const char* parent, const char* name) const
    {
        return find_item(find(parent), QString::fromLatin1(name));
    }
    static QString text_of(const QQuickItem* item)
    {
        return item ? item->property("text").toString() : "<none>";
    }
    // A missing item yields an invalid QColor, which equals none of the valid colours the tests
    // compare with. `property` lets the same helper read a colour kept under another name.
    static QColor colour_of(const QQuickItem* item, const char* property = "color")
    {
        return item ? item->property(property).value<QColor>() : QColor();
    }

    // A negative x in `at` stands for the centre of the item, which is the default. The ASSERT
    // leaves only this helper, so after a missing item the test itself runs on and its later
    // checks report as well.
    void click(const QQuickItem* item, QPointF at = {-1, -1})
    {
        ASSERT_TRUE(item);
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }

    // Rows that the core would build for a month with three expenses, one of them paid.
    void fill_month()
    {
        // The figures agree with each other: due is 139,99 + 75,00 = 214,99, available is 3.250,00
        // - 1.180,45 - 214,99 = 1.854,56, and that is 57% of the income. Nothing here computes
        // them; keep them in step when changing an amount.
        auto* d = main_window.dashboard();
        // The index counts from zero, so 2 is March.
        d->set_dashboard_month_index(2);
        d->set_dashboard_year_text(QStringLiteral("2026"));
        d->set_dashboard_is_current_month(true);
        d->set_dashboard_period_text(QStringLiteral("25 feb – 24 mrt"));
        d->set_month_income_total_text(QStringLiteral("€ 3.250,00"));
        d->set_month_spent_total_text(QStringLiteral("€ 1.180,45"));
        d->set_month_due_total_text(QStringLiteral("€ 214,99"));
        d->set_month_due_count(2);
        d->set_month_available_text(QStringLiteral("€ 1.854,56"));
        d->set_month_savings_rate(57);
        d->set_month_has_income(true);

        TransactionRowData insurance = payment(7, "Zorgverzekering", "2026-03-01", "€ 139,99");
        insurance.badge_text = QStringLiteral("Incasso");
        insurance.is_direct_debit = true;
        // The id is above 2^32. Cut to 32 bits it would become 705032827, so a narrowing anywhere
        // between the row and the callback shows up in the log.
        TransactionRowData gym = payment(5'000'000'123, "Sportschool", "2026-03-15", "€ 75,00");
        gym.has_receipt = true;
        gym.color = QColor(0xf59e0b);
        gym.palette_color = QColor(0xffc700);
        // Order matters: the click test takes the second row for the gym payment.
        d->set_due_payments({insurance, gym});

        TransactionRowData rent = payment(3, "Huur", "2026-02-28", "€ 1.180,45");
        rent.is_paid = true;
        rent.badge_text = QStringLiteral("Sparen");
        rent.is_savings = true;
        rent.palette_color = QColor(0x10b981);
        d->set_paid_payments({rent});
    }

    // Each callback adds one line to `log` and changes no data, so the rows on screen stay as they
    // are after a click. Install them before the first click that should be logged.
    void install_recorders()
    {
        main_window.on_show_previous_dashboard_month([this] { log << "previous"; });
        main_window.on_show_next_dashboard_month([this] { log << "next"; });
        main_window.on_open_new_entry_form([this](const QString& kind) { log << "new " + kind; });
        main_window.on_edit_transaction([this](qint64 id) { log << "edit " + QString::number(id); });
        main_window.on_set_occurrence_paid([this](const QString& date, qint64 id, bool paid) {
            log << QStringLiteral("paid %1 %2 %3").arg(date).arg(id).arg(paid ? "true" : "false");
        });
        // Logged without its arguments: no test expects this call, so its mere presence is enough
        // to make the comparison of the whole log fail.
        main_window.on_set_transaction_archived([this](qint64, bool) { log << "archive"; });
    }

    // The window as shown now; kept when snapshots are wanted.
    QImage save(const QString& name)
    {
        // The image is returned even when it is null, after the failure has been recorded; callers
        // that only want the picture may ignore it.
        QImage image = tellura::ui::test::snapshot(window.get(), name);
        EXPECT_FALSE(image.isNull()) << "no frame was drawn";
        return image;
    }

    std::unique_ptr<QQuickWindow> window;
    // Owned by `window`. It dangles once the window is reset, until the next `show()` assigns it
    // again.
    QQuickItem* scene = nullptr;
    QStringList log;

    // The window is closed first, while `log` still exists and before the base class takes down
    // what the scene is bound to.
    ~DashboardSections() override { window.reset(); }
};

TEST_F(DashboardSections, BeforeTheFirstLoadEverySectionShowsItsResting)
{
    ASSERT_TRUE(show());
    // The caption is month name, space and year. With the year still empty the space remains,
    // hence the trailing blank.
    EXPECT_EQ(text_of(find("monthCaption")), QStringLiteral("Januari ")) << "month 0 and no year yet";
    EXPECT_EQ(colour_of(find("monthCaption")), QColor(0x1a1d1f));
    EXPECT_FALSE(find("MonthHeaderCell"));

    for (const char* card : {"incomeCard", "spentCard", "dueCard", "availableCard"})
        EXPECT_EQ(text_of(find_in(card, "value")), QStringLiteral("—")) << card;
    EXPECT_EQ(text_of(find_in("dueCard", "SummaryCardDetail")), QStringLiteral("0 betalingen"));
    // With no income known there is no savings rate either, so the due card is the only one with a
    // detail line.
    EXPECT_FALSE(find_in("incomeCard", "SummaryCardDetail"));
    EXPECT_FALSE(find_in("spentCard", "SummaryCardDetail"));
    EXPECT_FALSE(find_in("availableCard", "SummaryCardDetail"));
    EXPECT_EQ(colour_of(find_in("availableCard", "icon")), QColor(0x00b2b8));

    for (const char* section : {"due", "paid"}) {
        EXPECT_EQ(text_of(find_in(section, "count")), QStringLiteral("0")) << section;
        EXPECT_FALSE(find_in(section, "rowBackground")) << section;
    }
    EXPECT_EQ(text_of(find_in("due", "emptyText")), QStringLiteral("Geen openstaande betalingen"));
    EXPECT_EQ(text_of(find_in("paid", "emptyText")), QStringLiteral("Nog geen betalingen voldaan"));
    EXPECT_EQ(text_of(find_in("due", "title")), QStringLiteral("Te voldoen"));
    EXPECT_EQ(text_of(find_in("paid", "title")), QStringLiteral("Voldaan"));
}

TEST_F(DashboardSections, ShowTheMonthTheCoreWrote)
{
    fill_month();
    ASSERT_TRUE(show());
    EXPECT_EQ(text_of(find("monthCaption")), QStringLiteral("Maart 2026"));
    EXPECT_EQ(colour_of(find("monthCaption")), QColor(0x00b2b8)) << "the current month";
    EXPECT_EQ(text_of(find("MonthHeaderCell")), QStringLiteral("25 feb – 24 mrt"));

    EXPECT_EQ(text_of(find_in("incomeCard", "value")), QStringLiteral("€ 3.250,00"));
    EXPECT_EQ(text_of(find_in("spentCard", "value")), QStringLiteral("€ 1.180,45"));
    EXPECT_EQ(text_of(find_in("dueCard", "value")), QStringLiteral("€ 214,99"));
    EXPECT_EQ(text_of(find_in("dueCard", "SummaryCardDetail")), QStringLiteral("2 betalingen"));
    EXPECT_EQ(text_of(find_in("availableCard", "SummaryCardDetail")), QStringLiteral("Spaarquote: 57%"));

    EXPECT_EQ(text_of(find_in("due", "count")), QStringLiteral("2"));
    EXPECT_EQ(text_of(find_in("paid", "count")), QStringLiteral("1"));
    EXPECT_FALSE(find_in("due", "emptyText"));
    EXPECT_EQ(text_of(find_in("paid", "amount")), QStringLiteral("€ 1.180,45"))
        << "unsigned on the dashboard";
    EXPECT_FALSE(find_in("due", "FrequencyLabel")) << "no recurrence badge on the dashboard";
    EXPECT_FALSE(find_in("due", "ArchiveRestoreButton"));
    // The same button serves both sections; on a paid row its label offers to undo the payment.
    EXPECT_EQ(text_of(find_item(find_in("paid", "PayRestoreButton"), QStringLiteral("label"))),
              QStringLiteral("Herstellen"));

    // A deficit: the core's text carries no sign; card 4's accent turns red. A negative rate keeps its minus.
    auto* d = main_window.dashboard();
    // From here on the scene is already showing. The checks follow the setters without waiting for
    // a frame, so they also prove that the bindings update at once.
    d->set_month_available_negative(true);
    d->set_month_savings_rate(-12);
    EXPECT_EQ(colour_of(find_in("availableCard", "icon")), QColor(0xff5757));
    EXPECT_EQ(text_of(find_in("availableCard", "SummaryCardDetail")), QStringLiteral("Spaarquote: -12%"));
    // The rate is still -12 at this point; it is the income flag alone that takes the line away.
    d->set_month_has_income(false);
    EXPECT_FALSE(find_in("availableCard", "SummaryCardDetail")) << "no rate without income";

    // The period line goes with its text; a single space is a text.
    d->set_dashboard_period_text(QString());
    EXPECT_FALSE(find("MonthHeaderCell"));
    d->set_dashboard_period_text(QStringLiteral(" "));
    EXPECT_TRUE(find("MonthHeaderCell"));

    // One past December: the month name becomes empty and only the space and the year are left.
    d->set_dashboard_month_index(12);
    EXPECT_EQ(text_of(find("monthCaption")), QStringLiteral(" 2026"));

    // Rows leave with the core's next list, and the empty state comes back.
    d->set_due_payments({});
    // This number follows the list itself. `month_due_count` is still 2 here and feeds only the
    // detail line of the due card.
    EXPECT_EQ(text_of(find_in("due", "count")), QStringLiteral("0"));
    EXPECT_TRUE(find_in("due", "emptyText"));
}

TEST_F(DashboardSections, ButtonsAndRowsAskTheWindow)
{
    install_recorders();
    fill_month();
    ASSERT_TRUE(show());

    click(find("previousMonthButton"));
    click(find("nextMonthButton"));
    click(find("nextMonthButton"));
    click(find("newEntryButton"));

    // The second due row: an id beyond 32 bits arrives whole.
    QList<QQuickItem*> rows;
    // The column may also hold children that are not payments. Keeping only those with a row
    // background makes rows[1] the second payment.
    for (QQuickItem* child : find_in("due", "rowColumn")->childItems())
        if (child->findChild<QQuickItem*>() && find_item(child, QStringLiteral("rowBackground")))
            rows << child;
    // Must stop the test when it fails, as rows[1] is read next.
    ASSERT_EQ(rows.size(), 2);
    click(find_item(rows[1], QStringLiteral("description")));
    // The button lies on a row that itself reacts to clicks. The click must give one "paid" line
    // and no "edit" line besides.
    click(find_item(rows[1], QStringLiteral("PayRestoreButton")));
    // Keeps the following click from being joined with the previous one into a double click.
    wait_past_double_click();
    click(find_in("paid", "PayRestoreButton"));
    // The badge does not keep the click to itself: it reaches the row and asks to edit payment 3.
    click(find_in("paid", "CostTypeBadge"));

    // The whole log is compared, so a missing, doubled or extra request fails as well as a wrong
    // one. A due row asks for paid true, a paid row for false, each with the row's own yyyy-MM-dd
    // date.
    EXPECT_EQ(log, QStringList({"previous", "next", "next", "new expense", "edit 5000000123",
                                "paid 2026-03-15 5000000123 true", "paid 2026-02-28 3 false", "edit 3"}));
}

TEST_F(DashboardSections, SizesFollowThePageWidth)
{
    fill_month();
    ASSERT_TRUE(show(1500));
    const QQuickItem* column = find("column");
    EXPECT_EQ(column->x(), 160);
    EXPECT_EQ(column->width(), 1180);

    const QQuickItem* header = find("header");
    EXPECT_EQ(header->height(), 64);
    // The button is 180 wide and the gap before it 12, which leaves 988 for the month card.
    EXPECT_EQ(find("monthCard")->width(), 1180 - 12 - 180);
    const QQuickItem* button = find("newEntryButton");
    EXPECT_EQ(button->width(), 180);
    EXPECT_EQ(button->height(), 46);
    EXPECT_EQ(button->x(), 1180 - 180);
    EXPECT_EQ(find("previousMonthButton")->x(), 10);
    // The left side is the button's right edge, as it is 44 wide. The card ends at 1180 - 192 =
    // 988, and 988 - 3 - 10 puts that edge at 975.
    EXPECT_EQ(find("nextMonthButton")->x() + 44, 1180 - 192 - 3 - 10);

    const QQuickItem* cards = find("cards");
    EXPECT_EQ(cards->height(), 124);
    qreal right = 0;
    // Starting at -16 lets the first card pass through the same check as the others: -16 + 16
    // expects it at x 0.
    qreal previous_right = -16;
    for (const char* name : {"incomeCard", "spentCard", "dueCard", "availableCard"}) {
        const QQuickItem* card = find(name);
        EXPECT_EQ(card->height(), 124) << name;
        // Positions may be fractions when the width does not divide evenly, so they are compared
        // with a small tolerance.
        EXPECT_NEAR(card->x(), previous_right + 16, 1e-6) << name;
        EXPECT_GE(card->width(), 170) << name;
        previous_right = card->x() + card->width();
        right = previous_right;
    }
    EXPECT_NEAR(right, 1180, 1e-6);

    // 8 + header + 60 per row + 8; with no rows the empty line instead.
    const QQuickItem* due = find("due");
    const qreal header_height = find_in("due", "PaymentsSectionHeader")->height();
    EXPECT_EQ(header_height, 36);
    // Two due payments: 8 + 36 + 120 + 8 = 172.
    EXPECT_EQ(due->height(), 8 + header_height + 2 * 60 + 8);
    const QQuickItem* row = find_in("due", "rowBackground");
    EXPECT_EQ(row->mapToItem(due, QPointF()).x(), 3 + 8);
    // The row starts at 11 and is 1161 wide, so it ends at 1172, 8 short of the section's right
    // edge.
    EXPECT_EQ(row->width(), 1180 - 3 - 16);
    EXPECT_EQ(row->height(), 60);

    // Narrow: 24 on each side; the cards share the row and none goes below 170.
    main_window.dashboard()->set_paid_payments({});
    // Destroys the first scene, and with it all items looked up above. Everything needed below has
    // to be found again after the second `show()`.
    window.reset();
    ASSERT_TRUE(show(900));
    EXPECT_EQ(find("column")->width(), 900 - 48);
    EXPECT_EQ(find("newEntryButton")->width(), 180);
    // Four cards of 170 and three gaps of 16 take 728, so the 852 of this page still has room for
    // them.
    for (const char* name : {"incomeCard", "spentCard", "dueCard", "availableCard"})
        EXPECT_GE(find(name)->width(), 170) << name;
    const QQuickItem* paid = find("paid");
    const QQuickItem* empty = find_in("paid", "emptyText");
    ASSERT_TRUE(empty);
    // The text's height depends on the font, so it is read from the item; the other parts add up
    // to a fixed 88.
    EXPECT_EQ(paid->height(), 8 + 36 + empty->height() + 36 + 8);
}

// The caption alone, or the caption, a gap of 1 and the period line, stand centred as one block in the 44
// high centre column, whether the line comes, goes or is there when the header is made.
TEST_F(DashboardSections, CaptionAndPeriodLineAreCentredAsOneBlock)
{
    fill_month();
    ASSERT_TRUE(show());
    const QQuickItem* centre = find("centreColumn");
    ASSERT_TRUE(centre);
    // Both lines are looked up on each call, because the period line is created and removed as its
    // text changes and an older pointer could be stale.
    const auto expect_centred = [&](const char* when) {
        window->grabWindow(); // a frame: the column has placed its lines
        const QQuickItem* caption = find("monthCaption");
        const QQuickItem* period = find("MonthHeaderCell");
        const qreal top = caption->mapToItem(centre, QPointF()).y();
        qreal bottom = top + caption->implicitHeight();
        if (period) {
            const qreal period_top = period->mapToItem(centre, QPointF()).y();
            EXPECT_EQ(period_top, bottom + 1) << when;
            bottom = period_top + period->implicitHeight();
        }
        // With a caption of, say, 20 and a period line of 13, the block is 20 + 1 + 13 = 34 high
        // and starts at 5; the caption alone would start at 12. Rounding keeps the text on whole
        // pixels: a height of 21 gives 11.5, so 12.
        EXPECT_EQ(top, std::round((44 - (bottom - top)) / 2)) << when;
    };
    expect_centred("made with the line");
    main_window.dashboard()->set_dashboard_period_text(QString());
    expect_centred("line gone");
    main_window.dashboard()->set_dashboard_period_text(QStringLiteral("25 feb – 24 mrt"));
    expect_centred("line back");
}

TEST_F(DashboardSections, CardShadowLiftsWhileHovered)
{
    ASSERT_TRUE(show());
    QQuickItem* shadow = find_in("spentCard", "shadow");
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->property("blur").toReal(), 3);
    QTest::mouseMove(window.get(), find("spentCard")->mapToScene(QPointF(60, 60)).toPoint());
    // The blur is animated, so it is polled for up to a second. The offset and the alpha are read
    // only once, right after it, and so must have arrived by then too.
    QTRY_COMPARE_WITH_TIMEOUT(shadow->property("blur").toReal(), 12.0, 1000);
    EXPECT_EQ(shadow->property("offsetY").toReal(), 4);
    EXPECT_EQ(colour_of(shadow).alpha(), 15);
    EXPECT_EQ(find_in("incomeCard", "shadow")->property("blur").toReal(), 3) << "only the hovered card";
}

TEST_F(DashboardSections, TextsFollowTheLanguageAtOnce)
{
    fill_month();
    ASSERT_TRUE(show());
    // Created after the scene is showing, so each switch has to change texts that are already on
    // screen.
    tellura::app::LanguageSwitch language(&engine);
    struct Case {
        int index;
        const char* caption;
        const char* button;
        const char* due_detail;
        const char* title;
        const char* pay;
    };
    // Dutch comes last because the scene starts in it: that makes it a true switch back, from
    // Chinese, and not a step that changes nothing.
    const Case cases[] = {
        {1, "March 2026", "+ New expense", "2 payments", "Due", "Pay"},
        {2, "März 2026", "+ Neue Ausgabe", "2 Zahlungen", "Offen", "Bezahlen"},
        {3, "Mars 2026", "+ Nouvelle dépense", "2 paiements", "À régler", "Payer"},
        {4, "三月 2026", "+ 新支出", "2 笔付款", "待付", "支付"},
        {0, "Maart 2026", "+ Nieuwe kost", "2 betalingen", "Te voldoen", "Betalen"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(language.select(c.index).ok()) << c.index;
        // Read directly after the switch, with no wait for a frame in between.
        EXPECT_EQ(text_of(find("monthCaption")), QString::fromUtf8(c.caption));
        EXPECT_EQ(text_of(find_in("newEntryButton", "label")), QString::fromUtf8(c.button));
        EXPECT_EQ(text_of(find_in("dueCard", "SummaryCardDetail")), QString::fromUtf8(c.due_detail));
        EXPECT_EQ(text_of(find_in("due", "title")), QString::fromUtf8(c.title));
        EXPECT_EQ(text_of(find_item(find_in("due", "PayRestoreButton"), QStringLiteral("label"))),
                  QString::fromUtf8(c.pay));
        // The core supplies this line as finished text, so a change of language leaves it alone.
        EXPECT_EQ(text_of(find("MonthHeaderCell")), QStringLiteral("25 feb – 24 mrt"));
    }
}

TEST_F(DashboardSections, Snapshots)
{
    fill_month();
    ASSERT_TRUE(show(1228, 720));
    // The stripe of a card is its accent, cut round at the corners.
    const QImage frame = save(QStringLiteral("dashboard_march"));
    // Two pixels in from the left edge and at half the card's height of 124, well away from the
    // rounded corners where the colour would be blended.
    const QPointF stripe = find("spentCard")->mapToScene(QPointF(2, 62));
    EXPECT_EQ(unpremultiplied(frame, stripe.x(), stripe.y()).rgb(), QColor(0x10b981).rgb());
    const auto badge_colour = [&] { return colour_of(find_in("availableCard", "icon")); };
    EXPECT_EQ(badge_colour(), QColor(0x00b2b8)) << "a month with money left shows it in the accent";

    // Hovering a due row shades it, once its fade has run.
    QQuickItem* first_row = find_in("due", "rowBackground");
    ASSERT_TRUE(first_row);
    EXPECT_EQ(colour_of(first_row).alpha(), 0);
    QTest::mouseMove(window.get(), find_in("due", "description")->mapToScene(QPointF(5, 5)).toPoint());
    // The colour fades in, so it is polled until it reaches its final value; the snapshot below
    // then shows the finished hover.
    EXPECT_TRUE(QTest::qWaitFor([&] { return colour_of(first_row) == QColor::fromRgb(0, 0, 0, 6); }))
        << "the hovered row turns to 6/255 black";
    save(QStringLiteral("dashboard_row_hover"));

    auto* d = main_window.dashboard();
    // The hovered row goes with its list, so `first_row` must not be used after this.
    d->set_due_payments({});
    d->set_paid_payments({});
    d->set_dashboard_period_text(QString());
    d->set_dashboard_is_current_month(false);
    d->set_month_available_negative(true);
    d->set_month_has_income(false);
    // Set apart from the list: the due card takes its number from this property, not from the
    // rows.
    d->set_month_due_count(0);
    save(QStringLiteral("dashboard_empty_deficit"));
    EXPECT_EQ(badge_colour(), QColor(0xff5757)) << "a deficit shows in red";
    EXPECT_NE(find_in("due", "PaymentsEmptyState"), nullptr);
    EXPECT_NE(find_in("paid", "PaymentsEmptyState"), nullptr);
    EXPECT_EQ(find_in("availableCard", "SummaryCardDetail"), nullptr) << "no savings rate without income";
    EXPECT_EQ(text_of(find_in("dueCard", "SummaryCardDetail")), QStringLiteral("0 betalingen"));
}

// A month of hundreds of due payments: the due card grows by 60 per payment, but only the payments inside the
// window have row items (the paid card lies below it, out of sight, with none), and they show their own data.
TEST_F(DashboardSections, ALongMonthGivesItemsOnlyToThePaymentsInView)
{
    install_recorders();
    QList<TransactionRowData> due;
    for (int i = 1; i <= 400; ++i)
        due.append(payment(i, "Termijn", "2026-03-01", "€ 10,00"));
    // Index 3 holds id 4. Its unique description is what singles it out among 400 otherwise equal
    // rows.
    due[3].description = QStringLiteral("Vierde termijn");
    main_window.dashboard()->set_due_payments(due);
    // The paid section gets rows too, so finding no row items there can only come from its place
    // below the window, not from a lack of data.
    main_window.dashboard()->set_paid_payments(due.mid(0, 50));
    ASSERT_TRUE(show(1228, 760));

    const QQuickItem* section = find("due");
    // That is 24052 in all: the full height is reserved although few rows have items.
    EXPECT_EQ(section->height(), 8 + 36 + 400 * 60 + 8);
    // The row items of a section: each row draws one background.
    const std::function<QList<QQuickItem*>(QQuickItem*)> rows_below = [&](QQuickItem* root) {
        // A std::function, since a lambda held by `auto` could not call itself by name.
        QList<QQuickItem*> found;
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == QStringLiteral("rowBackground"))
                found << child;
            found << rows_below(child);
        }
        return found;
    };
    // 760 / 60 is 12 in whole numbers, so at most 16 items are allowed. The first row starts at 24
    // + 64 + 18 + 124 + 18 + 44 = 292, which leaves room for about 8; the rest is slack for rows
    // made just outside the view.
    EXPECT_LE(rows_below(find("due")).size(), 760 / 60 + 4);
    EXPECT_EQ(rows_below(find("paid")).size(), 0);

    QQuickItem* fourth = nullptr;
    for (QQuickItem* row : rows_below(find("due")))
        if (text_of(find_item(row, QStringLiteral("description"))) == QStringLiteral("Vierde termijn"))
            fourth = row;
    ASSERT_TRUE(fourth);
    // Three rows come before it: 8 + 36 + 180 = 224. An item that exists only while in view must
    // still sit at its payment's own place.
    EXPECT_EQ(fourth->mapToItem(section, QPointF()).y(), 8 + 36 + 3 * 60);
    // The section's least width still covers its rows' fixed parts.
    EXPECT_EQ(section->property("minimum_width").toReal(),
              3 + 8 + fourth->parentItem()->property("minimum_width").toReal() - 16 + 8);
    save(QStringLiteral("dashboard_long_month"));
    click(find_item(fourth, QStringLiteral("PayRestoreButton")));
    // The id proves that the button acts on the payment shown, and not on the position among the
    // items that happen to exist.
    EXPECT_EQ(log, QStringList({"paid 2026-03-01 4 true"}));
}

} // namespace
