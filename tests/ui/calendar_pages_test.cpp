// The calendar, activity and year overview pages with the real MainWindow filled from C++: what each state
// shows, where it lies, which callbacks the arrows raise and how the texts follow the language. Set
// TELLURA_SNAPSHOT_DIR to keep the pictures.
#include "app/i18n/language_switch.hpp"
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QQmlContext>
#include <QTest>
#include <array>
#include <cmath>

using tellura::app::ActivityRowData;
using tellura::app::CalendarDayData;
using tellura::app::CalendarWeekData;
using tellura::app::LanguageSwitch;
using tellura::app::YearRowData;
using tellura::ui::test::find_item;
using tellura::ui::test::unpremultiplied;

namespace {

// Fills the calendar object of the real main window, loads one page from inline QML into a window
// of its own, and compares item geometry, properties and grabbed pixels with the expected design.
// month(), activity_feed() and year_2025() build the view data. show_page() has to run before
// item(), frame() or click(), because it creates the scene and the window they work on. frame()
// waits for the layouts and grabs the picture; where a test changes data and reads properties
// alone, it mostly just lets the event loop run. Pixel colours are compared with a tolerance,
// since smoothed edges and blending shift the channels.
bool near(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    return tellura::ui::test::channels_near(actual, expected, tolerance);
}

// Whether some pixel inside the item has (nearly) that colour: for texts, whose glyphs carry the colour.
bool item_shows(const QImage& frame, const QQuickItem* item, const QColor& colour, int tolerance = 16)
{
    // Scene coordinates are handed on as image coordinates, so `frame` has to be a grab of the
    // window that shows the item.
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // The bounds are cut to whole numbers and the end is left out: an item from y 10.6 to 20.4 is
    // searched in rows 10 to 19. The first match ends the search.
    for (int y = int(area.top()); y < int(area.bottom()); ++y) {
        for (int x = int(area.left()); x < int(area.right()); ++x) {
            if (near(unpremultiplied(frame, x, y), colour, tolerance))
                return true;
        }
    }
    // An item without width or height has no pixel to search and ends here too, so a check that
    // expects false also passes for an item that was not laid out.
    return false;
}

QString money(const char* text)
{
    // The literals hold "€" and "−" as several UTF-8 bytes each; decoding them as Latin-1 would
    // give several wrong characters for each sign.
    return QString::fromUtf8(text);
}

// A calendar month as the core builds it: blanks before the 1st (Monday = 0), the days, blanks to the end of
// the last week. `amounts` maps a day to its amount text and flags.
struct DayEntries {
    // Counted from 1, as in the calendar; an entry for a day outside the month matches no cell and
    // is dropped.
    int day;
    // Shown as it stands. The flags below are given separately and are not worked out from this
    // text, so they have to agree with it by hand.
    const char* amount;
    bool income;
    bool expense;
    // Goes together with `expense`: in the sample data a day with this flag set has that one set
    // too.
    bool due;
    // Zero counts as non-negative, as on the 12th of march_2026().
    bool non_negative;
};

// Lays blanks, days and blanks in one flat list and cuts it into sevens. With first_weekday 6 and
// 31 days there are 37 cells, padded to 42, so six weeks; with 0 and 28 nothing is padded and
// there are four. A `today` of 0 matches no day, so no cell is marked.
QList<CalendarWeekData> month(int first_weekday, int days, int today,
                              std::initializer_list<DayEntries> entries)
{
    QList<CalendarDayData> cells;
    CalendarDayData blank;
    // The same value a day without entries gets below. The day text is left unset, and the first
    // calendar test reads it back as an empty day number.
    blank.net_non_negative = true;
    for (int i = 0; i < first_weekday; ++i)
        cells.append(blank);
    for (int d = 1; d <= days; ++d) {
        CalendarDayData day;
        day.day_text = QString::number(d);
        day.net_non_negative = true;
        day.is_today = d == today;
        // The search goes on after a match, so with two entries for the same day the later one
        // replaces the amount and all the flags.
        for (const DayEntries& entry : entries) {
            if (entry.day != d)
                continue;
            day.amount_text = QString::fromUtf8(entry.amount);
            // Set for each listed day, whatever its amount, so a day that nets to zero still
            // counts as having entries.
            day.has_entries = true;
            day.has_income = entry.income;
            day.has_expenses = entry.expense;
            day.has_expense_due = entry.due;
            day.net_non_negative = entry.non_negative;
        }
        cells.append(day);
    }
    // Adds nothing when the cells already fill whole weeks. The cutting below relies on this: each
    // slice of seven is then complete.
    while (cells.size() % 7 != 0)
        cells.append(blank);
    QList<CalendarWeekData> weeks;
    for (qsizetype i = 0; i < cells.size(); i += 7)
        weeks.append(CalendarWeekData{cells.mid(i, 7)});
    return weeks;
}

// Holds one page at a time in a window of its own. The counters start at zero for each test,
// because the test framework builds a new fixture object every time.
class CalendarPages : public WindowFixture {
protected:
    void SetUp() override
    {
        // The callbacks count and do nothing else. A click on an arrow therefore leaves the shown
        // month or year as it is, and a test writes the next values itself, in the place of the
        // core.
        main_window.on_show_previous_calendar_month([this] { ++previous_month_; });
        main_window.on_show_next_calendar_month([this] { ++next_month_; });
        main_window.on_show_previous_overview_year([this] { ++previous_year_; });
        main_window.on_show_next_overview_year([this] { ++next_year_; });
    }

    // Goes back to the first language, so that a test's choice is not left selected, and then
    // drops the switch before the window. Deleting the window deletes the scene too, while the
    // engine that created it still exists.
    void TearDown() override
    {
        // The switch exists only if the test called select_language(); the result is dropped on
        // purpose, so a failure to switch back does not fail the test.
        if (language_)
            (void)language_->select(0);
        language_.reset();
        window_.reset();
    }

    // The page `type` placed as the page host places it in a content area `content_width` wide: 24 px or more
    // from each side, at most 1180 wide, at its preferred height, on the window's light background.
    QQuickItem* show_page(const char* type, int content_width)
    {
        // Deletes the window of an earlier call and, with it, the earlier scene. Item pointers
        // taken from that page must not be used after this.
        window_.reset();
        // Worked margins: a width of 1000 gives max(24, -90) = 24 and a page of 952; 1600 gives
        // 210 and a page of 1180. The scene is 56 higher than the page, which starts at 24, so 32
        // stay free below it.
        const QString qml = QStringLiteral(R"(
            import QtQuick
            import Tellura
            import Tellura.App
            Rectangle {
                width: %1
                height: Math.max(200, page.implicitHeight + 56)
                color: Theme.lightFill
                readonly property real margin: Math.max(24, (width - 1180) * 0.5)
                %2 {
                    id: page
                    objectName: "page"
                    calendar: MainWindow.calendar
                    x: parent.margin
                    y: 24
                    width: parent.width - 2 * parent.margin
                    height: implicitHeight
                }
            })")
                                .arg(content_width)
                                .arg(QString::fromLatin1(type));
        QQmlComponent component(&engine);
        // The source is the text above; the URL serves as its base address and names it in error
        // messages, so no such resource has to exist.
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/tests/PageScene.qml")));
        auto* scene = qobject_cast<QQuickItem*>(component.create());
        // create() gives null when the QML does not compile or a type is missing; the component's
        // error text then tells why. Callers have to check the returned page for null.
        EXPECT_TRUE(scene) << component.errorString().toStdString();
        if (!scene)
            return nullptr;
        window_ = std::make_unique<QQuickWindow>();
        // Two different parents: the parent item puts the scene into the window's visual tree, and
        // the QObject parent below makes the window own it. Without the first nothing would be
        // drawn, without the second nobody would delete it.
        scene->setParentItem(window_->contentItem());
        scene->setParent(window_.get());
        scene_ = scene;
        // Sized before it is shown, so the window is exposed with the scene's own size.
        resize_to_scene();
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // The page and not the scene around it, so its x is the margin and its width the content
        // width less two margins.
        return item("page");
    }

    // Cuts a fractional height to whole pixels. The scene's size comes from its own bindings, so
    // resizing the window does not change it.
    void resize_to_scene() { window_->resize(int(scene_->width()), int(scene_->height())); }

    // Null when there is no such item; the tests use that to show that a week or month row does
    // not exist.
    QQuickItem* item(const QString& name) const { return find_item(scene_, name); }
    // Needed for names that occur more than once, such as "label" in each weekday or "title" in
    // the rows and the empty state: the search stays inside the named parent.
    QQuickItem* item_in(const QString& parent, const QString& name) const
    {
        QQuickItem* outer = item(parent);
        return outer ? find_item(outer, name) : nullptr;
    }

    // Lets layouts catch up, fits the window to the scene and grabs it (kept under `name` when snapshots are
    // wanted).
    QImage frame(const QString& name)
    {
        // The wait comes first because a change of data can alter the page's height; the window
        // then takes the height after layout, and the picture is grabbed last, at that size.
        EXPECT_TRUE(tellura::ui::test::wait_for_frame(window_.get())) << "no frame was drawn";
        resize_to_scene();
        QImage image = tellura::ui::test::snapshot(window_.get(), name);
        EXPECT_FALSE(image.isNull()) << "no frame was drawn";
        return image;
    }

    void click(QQuickItem* target)
    {
        // This ends the helper, not the test: after a missing target the test goes on, already
        // marked as failed.
        ASSERT_TRUE(target);
        const QPoint centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, centre);
    }

    // Moves the pointer to the middle and returns at once. An arrow fades to its hover colour, so
    // the caller has to wait for the colour before it compares pixels. The target must not be
    // null.
    void hover(QQuickItem* target)
    {
        const QPoint centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseMove(window_.get(), centre);
    }

    void select_language(int index)
    {
        // Created on first use, so a test that does not change the language runs without a switch,
        // and TearDown() can tell the two cases apart.
        if (!language_)
            language_ = std::make_unique<LanguageSwitch>(&engine);
        ASSERT_TRUE(language_->select(index).ok());
        QCoreApplication::processEvents();
    }

    QRectF scene_rect(const QQuickItem* target) const
    {
        return target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    }

    std::unique_ptr<QQuickWindow> window_;
    // Not owned: the window deletes it as its child, so it is valid only as long as `window_`
    // holds the same window.
    QQuickItem* scene_ = nullptr;
    std::unique_ptr<LanguageSwitch> language_;
    int previous_month_ = 0;
    int next_month_ = 0;
    int previous_year_ = 0;
    int next_year_ = 0;
};

// March 2026: the 1st is a Sunday, so six weeks; the 17th is "today".
QList<CalendarWeekData> march_2026()
{
    // Day d lies at index 6 + d - 1, so the 2nd is at 7 (week 1, Monday) and the 25th at 30 (week
    // 4, Wednesday). The entries mix income, paid and due expenses with positive, zero and
    // negative nets; the last has an amount long enough to widen its cell.
    return month(6, 31, 17,
                 {
                     {2, "+€ 2.450,00", true, false, false, true},
                     {5, "−€ 1.250,00", false, true, false, false},
                     {9, "−€ 89,99", false, true, true, false},
                     {12, "+€ 0,00", true, true, false, true},
                     {17, "+€ 412,50", true, true, true, true},
                     {20, "−€ 35,40", true, true, true, false},
                     {25, "+€ 12.345.678,90", true, false, false, true},
                 });
}

// All data is written before the page is created, so this covers the first build of the page;
// later tests change the data while the page is shown.
TEST_F(CalendarPages, CalendarMonthWithItsWeeksCellsMarkersAndAmounts)
{
    auto* calendar = main_window.calendar();
    // Counted from 0, so 2 is March.
    calendar->set_calendar_month_index(2);
    calendar->set_calendar_year_text(QStringLiteral("2026"));
    // Gives the caption its accent colour; the next test sets it to false and expects the dark
    // one.
    calendar->set_calendar_is_current_month(true);
    calendar->set_calendar_days(march_2026());

    QQuickItem* page = show_page("CalendarPage", 1000);
    ASSERT_TRUE(page);
    const QImage image = frame(QStringLiteral("calendar_march_2026"));

    // Frame: margin 24, page 952, caption column P - 127.
    EXPECT_EQ(page->x(), 24);
    EXPECT_EQ(page->width(), 952);
    EXPECT_EQ(item("captionColumn")->width(), 825);
    EXPECT_EQ(item("header")->height(), 64);
    EXPECT_EQ(item("caption")->property("text").toString(), QStringLiteral("Maart 2026"));
    // Looks at the drawn glyphs, not the colour property, so a caption that is covered or not
    // painted would fail as well.
    EXPECT_TRUE(item_shows(image, item("caption"), QColor(0x00b2b8)));

    // Column: header, 12, weekday row of height h, 12, six weeks of 76 with 12 between them.
    QQuickItem* weekday_row = item("weekdayRow");
    // This height depends on the font, so it is measured and the positions below are worked out
    // from it instead of being written as fixed numbers.
    const qreal h = weekday_row->height();
    EXPECT_GT(h, 0);
    EXPECT_EQ(weekday_row->y(), 76);
    for (int i = 0; i < 6; ++i) {
        QQuickItem* week = item(QStringLiteral("week%1").arg(i));
        ASSERT_TRUE(week) << i;
        // 76 is the header of 64 and its gap of 12; 88 is a week of 76 and the gap before the next
        // one.
        EXPECT_EQ(week->y(), 76 + h + 12 + i * 88) << i;
        EXPECT_EQ(week->height(), 76);
        EXPECT_EQ(week->width(), 952);
    }
    EXPECT_EQ(item("week6"), nullptr);
    // Each of the six weeks counts with the gap above it, 12 + 76 = 88, so nothing is added below
    // the last one.
    EXPECT_EQ(page->implicitHeight(), 64 + 12 + h + 6 * 88);
    EXPECT_EQ(item_in("weekday0", "label")->property("text").toString(), QStringLiteral("ma"));
    EXPECT_EQ(item_in("weekday6", "label")->property("text").toString(), QStringLiteral("zo"));

    // The first week: six blank cells, then Sunday the 1st. Blank cells keep their slot but draw nothing.
    QQuickItem* first_week = item("week0");
    // Searched inside the week, since each week has its own "day0" to "day6".
    QQuickItem* blank = find_item(first_week, QStringLiteral("day0"));
    QQuickItem* sunday = find_item(first_week, QStringLiteral("day6"));
    EXPECT_GT(blank->width(), 100);
    EXPECT_EQ(find_item(blank, QStringLiteral("dayNumber"))->property("text").toString(), QString());
    // Checked twice: the fill is fully transparent, and the pixel in the middle of the cell has
    // the scene's light background.
    EXPECT_EQ(find_item(blank, QStringLiteral("content"))->property("color").value<QColor>().alpha(), 0);
    EXPECT_TRUE(near(unpremultiplied(image, scene_rect(blank).center().x(), scene_rect(blank).center().y()),
                     QColor(0xf8fafc)));
    EXPECT_EQ(find_item(sunday, QStringLiteral("dayNumber"))->property("text").toString(),
              QStringLiteral("1"));

    // Each week's cells fill its width with 6 px gaps; the week holding the long amount widens that cell.
    auto cell = [this](int week, int weekday) {
        return find_item(item(QStringLiteral("week%1").arg(week)), QStringLiteral("day%1").arg(weekday));
    };
    for (int w = 0; w < 6; ++w) {
        // The right end of Sunday has to meet the page's edge: cells that are too narrow or run
        // past it would both show here.
        EXPECT_NEAR(cell(w, 6)->x() + cell(w, 6)->width(), 952, 0.01) << w;
        EXPECT_NEAR(cell(w, 1)->x() - (cell(w, 0)->x() + cell(w, 0)->width()), 6, 0.01) << w;
    }
    QQuickItem* long_amount = cell(4, 2); // Wednesday the 25th
    EXPECT_GT(long_amount->width(), cell(4, 1)->width() + 20);
    // The extra width goes to the cell that needs it; two neighbours with short or no amounts stay
    // equally wide.
    EXPECT_NEAR(cell(4, 0)->width(), cell(4, 1)->width(), 0.5);

    // Markers and amount colours, case by case (green, grey, red; at most two dots).
    struct Case {
        // What the cell is expected to show, not the flags it was given: an expense that is due
        // raises `due` and leaves `paid` false, so one dot stands for the expenses.
        int week, weekday;
        bool income, paid, due;
        QColor amount;
    };
    // The amount is green when the net is zero or more, even with a due expense, as on the 17th. A
    // negative net is red when an expense is due, as on the 9th and 20th, and grey otherwise, as
    // on the 5th.
    const Case cases[] = {
        {1, 0, true, false, false, QColor(0x10b981)}, // 2: income only
        {1, 3, false, true, false, QColor(0x6f767e)}, // 5: paid expenses, negative net
        {2, 0, false, false, true, QColor(0xff5757)}, // 9: a due expense, negative net
        {2, 3, true, true, false, QColor(0x10b981)},  // 12: nets to zero
        {3, 1, true, false, true, QColor(0x10b981)},  // 17: due expense, positive net, today
        {3, 4, true, false, true, QColor(0xff5757)},  // 20: income and a due expense, negative net
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "week " << c.week << " day " << c.weekday);
        QQuickItem* day = cell(c.week, c.weekday);
        QQuickItem* markers = find_item(day, QStringLiteral("markerSlot"));
        ASSERT_TRUE(markers && markers->isVisible());
        EXPECT_EQ(find_item(day, QStringLiteral("incomeMarker"))->isVisible(), c.income);
        EXPECT_EQ(find_item(day, QStringLiteral("paidMarker"))->isVisible(), c.paid);
        EXPECT_EQ(find_item(day, QStringLiteral("dueMarker"))->isVisible(), c.due);
        // The sum is compared with 2 before the choice is made. One dot is 4 wide; two take 10,
        // which leaves 2 between them.
        EXPECT_EQ(markers->implicitWidth(), (c.income ? 1 : 0) + (c.paid || c.due ? 1 : 0) == 2 ? 10 : 4);
        QQuickItem* number = find_item(day, QStringLiteral("dayNumber"));
        EXPECT_NEAR(markers->y(), number->y() + number->height() + 2, 0.01);
        QQuickItem* footer = find_item(day, QStringLiteral("footerSlot"));
        // The bottom of the amount is at 70 in a week of 76, so amounts line up across the cells
        // whatever their text height.
        EXPECT_NEAR(footer->mapToItem(day, QPointF(0, footer->height())).y(), 70, 0.01);
        QQuickItem* amount = footer;
        EXPECT_EQ(amount->property("color").value<QColor>(), c.amount);
        // The wide tolerance is for small text, where few pixels carry the full colour of the
        // glyph.
        EXPECT_TRUE(item_shows(image, footer, c.amount, 40));
    }
    // A day without entries has neither child.
    QQuickItem* quiet = cell(1, 1);
    // Cell (1, 1) is the 3rd, which has no entry. Its slots do exist and are hidden, so visibility
    // is checked here and not a null pointer.
    EXPECT_FALSE(find_item(quiet, QStringLiteral("markerSlot"))->isVisible());
    EXPECT_FALSE(find_item(quiet, QStringLiteral("footerSlot"))->isVisible());

    // Today: accent border, tinted fill, accent day number in weight 800.
    QQuickItem* today = find_item(cell(3, 1), QStringLiteral("content"));
    EXPECT_EQ(today->property("color").value<QColor>(), QColor::fromRgb(0x00, 0xb2, 0xb8, 15));
    EXPECT_EQ(find_item(today, QStringLiteral("dayNumber"))->property("color").value<QColor>(),
              QColor(0x00b2b8));
    EXPECT_EQ(find_item(today, QStringLiteral("dayNumber"))->property("font").value<QFont>().weight(),
              QFont::ExtraBold);
    // The 16th, right beside today, shows the usual weight, so the heavier one belongs to today
    // alone and not to the whole week.
    EXPECT_EQ(find_item(cell(3, 0), QStringLiteral("dayNumber"))->property("font").value<QFont>().weight(),
              QFont::DemiBold);
}

TEST_F(CalendarPages, CalendarArrowsRaiseTheirCallbacksAndTheCaptionFollowsTheCoreAndTheLanguage)
{
    auto* calendar = main_window.calendar();
    // December with 28 days from a Monday is no real month: the caption and the weeks are written
    // separately, and the page shows each as given.
    calendar->set_calendar_month_index(11);
    calendar->set_calendar_year_text(QStringLiteral("2026"));
    calendar->set_calendar_is_current_month(true);
    calendar->set_calendar_days(month(0, 28, 0, {})); // a February that starts on a Monday: four weeks

    QQuickItem* page = show_page("CalendarPage", 1600);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->x(), 210);
    EXPECT_EQ(page->width(), 1180);
    EXPECT_EQ(item("captionColumn")->width(), 1053);
    // Four weeks here against six in March, so the page's height follows the number of weeks.
    EXPECT_EQ(page->implicitHeight(), 64 + 12 + item("weekdayRow")->height() + 4 * 88);

    QQuickItem* next = item("nextButton");
    QQuickItem* previous = item("previousButton");
    EXPECT_EQ(next->width(), 44);
    // The x comes to 1126, so the button of 44 ends at 1170, 10 before the page's right edge.
    EXPECT_EQ(next->mapToItem(page, QPointF(0, 0)), QPointF(1180 - 3 - 10 - 44 + 3, 10));
    EXPECT_EQ(previous->mapToItem(page, QPointF(0, 0)), QPointF(13, 10));
    // Three clicks against one: with arrows connected the wrong way round, the counts would come
    // out swapped and the test would fail.
    for (int i = 0; i < 3; ++i)
        click(next);
    click(previous);
    EXPECT_EQ(next_month_, 3);
    EXPECT_EQ(previous_month_, 1);

    // What the core writes at a step shows at once; away from today's month the caption turns dark.
    calendar->set_calendar_month_index(0);
    calendar->set_calendar_year_text(QStringLiteral("2027"));
    calendar->set_calendar_is_current_month(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(item("caption")->property("text").toString(), QStringLiteral("Januari 2027"));
    EXPECT_EQ(item("caption")->property("color").value<QColor>(), QColor(0x1a1d1f));
    // The weeks were not written again, so they have to stay while the caption changes.
    EXPECT_NE(item("week3"), nullptr);

    // A month index the core never writes names no month.
    calendar->set_calendar_month_index(12);
    // The name is empty but the space between month and year remains. The next line sets a valid
    // month again, which the language checks below rely on.
    EXPECT_EQ(item("caption")->property("text").toString(), QStringLiteral(" 2027"));
    calendar->set_calendar_month_index(2);

    // Hovering an arrow tints it and turns its glyph accent; the other arrow stays as it was.
    hover(next);
    // The tint is reached by an animation, so a picture taken right after the move could still
    // show a colour on the way.
    EXPECT_TRUE(tellura::ui::test::wait_for_colour(next, "color", QColor(0x00, 0xb2, 0xb8, 26)))
        << "the arrow fades to the accent tint";
    const QImage hovered = frame(QStringLiteral("calendar_header_hovered"));
    // A point near the button's corner, away from the glyph in the middle. The accent at 26 of 255
    // over white gives about (229, 247, 248), within 4 of the expected colour.
    const QPointF inside = next->mapToScene(QPointF(6, 6));
    EXPECT_TRUE(near(unpremultiplied(hovered, inside.x(), inside.y()), QColor(0xe6f7f7), 4));
    EXPECT_TRUE(item_shows(hovered, find_item(next, QStringLiteral("glyph")), QColor(0x00b2b8)));
    EXPECT_FALSE(item_shows(hovered, find_item(previous, QStringLiteral("glyph")), QColor(0x00b2b8)));

    // The month name follows the language; the weekday abbreviations and glyphs stay.
    select_language(1);
    // Only the month name is translated; the year is text written through the calendar object and
    // stays the same.
    EXPECT_EQ(item("caption")->property("text").toString(), QStringLiteral("March 2027"));
    EXPECT_EQ(item_in("weekday0", "label")->property("text").toString(), QStringLiteral("ma"));
    select_language(2);
    EXPECT_EQ(item("caption")->property("text").toString(), QStringLiteral("März 2027"));
    select_language(4);
    EXPECT_EQ(item("caption")->property("text").toString(), QStringLiteral("三月 2027"));
    frame(QStringLiteral("calendar_zh"));
}

TEST_F(CalendarPages, CalendarBeforeAnyLoadShowsOnlyTheHeaderAndWeekdays)
{
    QQuickItem* page = show_page("CalendarPage", 1228);
    ASSERT_TRUE(page);
    // At 1228 both rules for the margin agree: (1228 - 1180) / 2 is 24, the smallest margin, and
    // the page just reaches its greatest width.
    EXPECT_EQ(page->x(), 24);
    EXPECT_EQ(page->width(), 1180);
    EXPECT_EQ(item("week0"), nullptr);
    // Without weeks there is no gap below the weekday row either, so the height ends with that
    // row.
    EXPECT_EQ(page->implicitHeight(), 64 + 12 + item("weekdayRow")->height());

    // The weeks arrive: rows appear; a load with fewer weeks drops the extra ones.
    main_window.calendar()->set_calendar_days(march_2026());
    QCoreApplication::processEvents();
    EXPECT_NE(item("week5"), nullptr);
    // Goes from six weeks to four while the page is shown, so "week4" and "week5" have to
    // disappear, not just become empty.
    main_window.calendar()->set_calendar_days(month(0, 28, 0, {}));
    QCoreApplication::processEvents();
    EXPECT_EQ(item("week4"), nullptr);
    EXPECT_EQ(page->implicitHeight(), 64 + 12 + item("weekdayRow")->height() + 4 * 88);
}

TEST_F(CalendarPages, ANarrowWeekSqueezesItsCellsAndCutsTheLongAmount)
{
    main_window.calendar()->set_calendar_days(march_2026());
    QQuickItem* page = show_page("CalendarPage", 308);
    ASSERT_TRUE(page);
    // 308 less two margins of 24.
    EXPECT_EQ(page->width(), 260);
    // Called for its wait as much as for the picture: the cell widths below are read after the
    // layout has settled.
    frame(QStringLiteral("calendar_narrow"));

    QQuickItem* week = item("week4");
    qreal right = 0;
    for (int d = 0; d < 7; ++d) {
        QQuickItem* day = find_item(week, QStringLiteral("day%1").arg(d));
        // The 0.01 allows for rounding when the width is shared out. No cell may go below its
        // minimum, even though one of them wants far more than its share.
        EXPECT_GE(day->width() + 0.01, day->property("minimum_width").toReal()) << d;
        right = day->x() + day->width();
    }
    // After the loop `right` is the end of Sunday, so the squeezed cells still fill the week
    // exactly and do not run over it.
    EXPECT_NEAR(right, 260, 0.01);
    QQuickItem* wide = find_item(week, QStringLiteral("day2"));
    EXPECT_LT(wide->width(), wide->property("preferred_width").toReal());
    QQuickItem* amount = find_item(wide, QStringLiteral("footerSlot"));
    EXPECT_TRUE(amount->property("truncated").toBool());
    // The shortage is taken from the amount's text; the dot keeps its full width.
    EXPECT_EQ(find_item(wide, QStringLiteral("incomeMarker"))->width(), 4);
    // The page asks the host for no less than its narrowest week, header and weekday row allow.
    EXPECT_LT(page->property("minimum_width").toReal(), 260);
    // Six gaps of 6 make 36, so the minimum has to leave more than 12 for each of the seven cells.
    EXPECT_GT(page->property("minimum_width").toReal(), 7 * 12 + 36);
}

QList<ActivityRowData> activity_feed()
{
    // The colour is given as red, green and blue without alpha; QColor takes such a value as
    // opaque.
    auto row = [](const char* title, const char* detail, const char* byline, QRgb colour) {
        ActivityRowData data;
        data.title_text = QString::fromUtf8(title);
        data.detail_text = QString::fromUtf8(detail);
        data.byline_text = QString::fromUtf8(byline);
        data.accent_color = QColor(colour);
        return data;
    };
    // Each row covers a case: the third has no detail, the fourth has no byline, and the fifth has
    // a title too long for its line.
    return {
        row("Transactie bewerkt: Huur (amount)", "1200.00 → 1250.00", "14 mrt  ·  Sanne", 0xffc700),
        row("Transactie verwijderd: Netflix", "-€ 15.99", "12 mrt  ·  Sanne", 0xff5757),
        row("Betaling: Energie", "", "3 mrt", 0x10b981),
        row("Uitnodiging verstuurd naar pieter@example.org", "In afwachting", "", 0x00b2b8),
        row("Transactie bewerkt: Een heel erg lange omschrijving van een boodschappenrit naar de groothandel "
            "aan de andere kant van de stad met nog meer tekst erachter zodat het afgekapt moet worden "
            "(description)",
            "Boodschappen grote supermarkt → Boodschappen kleine supermarkt om de hoek", "28 feb  ·  Daan",
            0xffc700),
    };
}

// Goes through empty, filled and empty again on one page, so it covers the change in both
// directions and not just the first build.
TEST_F(CalendarPages, ActivityFeedRowsAndEmptyState)
{
    QQuickItem* page = show_page("ActivityPage", 1000);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width(), 952);

    // Empty: the card holds only the empty state, 36 px from the card's edges.
    QImage image = frame(QStringLiteral("activity_empty"));
    QQuickItem* card = item("card");
    QQuickItem* title_row = item("titleRow");
    EXPECT_EQ(card->y(), title_row->height() + 16);
    QQuickItem* empty_title = item_in("emptyState", "title");
    ASSERT_TRUE(empty_title);
    EXPECT_EQ(empty_title->property("text").toString(), QStringLiteral("Geen activiteiten"));
    EXPECT_EQ(item_in("emptyState", "message")->property("text").toString(),
              QStringLiteral("Er zijn nog geen wijzigingen vastgelegd."));
    EXPECT_EQ(empty_title->mapToItem(card, QPointF(0, 0)), QPointF(36, 36));
    // The page's 952 less 36 on both sides.
    EXPECT_EQ(empty_title->width(), 952 - 72);
    EXPECT_EQ(item("row0"), nullptr);
    EXPECT_TRUE(item_shows(image, item_in("titleRow", "icon"), QColor(0x6f767e), 30));

    // Rows: 62 px each from y 8, card 8 + 62 n + 8, no empty state.
    const QList<ActivityRowData> feed = activity_feed();
    main_window.calendar()->set_activity_rows(feed);
    QCoreApplication::processEvents();
    EXPECT_FALSE(item("emptyState")->isVisible());
    // Five rows give 8 + 310 + 8 = 326; the rows follow each other without gaps.
    EXPECT_EQ(card->height(), 8 + 62 * feed.size() + 8);
    EXPECT_EQ(page->implicitHeight(), title_row->height() + 16 + 8 + 62 * feed.size() + 8);
    // Grabbed again, because the earlier picture still shows the empty state and the dot colours
    // below are read from this one.
    image = frame(QStringLiteral("activity_rows"));
    for (int i = 0; i < feed.size(); ++i) {
        SCOPED_TRACE(i);
        QQuickItem* row = item(QStringLiteral("row%1").arg(i));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->mapToItem(card, QPointF(0, 0)), QPointF(8, 8 + 62 * i));
        EXPECT_EQ(row->width(), 936);
        EXPECT_EQ(row->height(), 62);
        QQuickItem* dot = find_item(row, QStringLiteral("dot"));
        EXPECT_EQ(dot->property("color").value<QColor>(), feed[i].accent_color);
        // The dot is 9 high and centred in the row: (62 - 9) / 2 = 26.5.
        EXPECT_EQ(dot->y(), 26.5);
        const QPointF dot_centre = dot->mapToScene(QPointF(4.5, 4.5));
        EXPECT_TRUE(near(unpremultiplied(image, dot_centre.x(), dot_centre.y()), feed[i].accent_color, 6));
        QQuickItem* byline = find_item(row, QStringLiteral("byline"));
        EXPECT_NEAR(byline->x() + byline->width(), 936 - 14, 0.01);
        QQuickItem* column = find_item(row, QStringLiteral("textColumn"));
        EXPECT_EQ(column->x(), 35);
        // The column starts at 35 and the byline ends 14 before the row's end, so the 61 leaves 12
        // between them. A longer byline takes its width from the title's column.
        EXPECT_NEAR(column->width(), 936 - 61 - byline->width(), 0.01);
        QQuickItem* title = find_item(row, QStringLiteral("title"));
        QQuickItem* detail_slot = find_item(row, QStringLiteral("detailSlot"));
        const qreal title_y = title->mapToItem(row, QPointF(0, 0)).y();
        // Without a detail the title is centred alone, so an empty slot must not push it up by its
        // gap of 2.
        if (feed[i].detail_text.isEmpty()) {
            EXPECT_FALSE(detail_slot->isVisible());
            EXPECT_NEAR(title_y, (62 - title->height()) / 2, 0.01);
        } else {
            EXPECT_TRUE(detail_slot->isVisible());
            // Title, gap and detail are centred as one block: with heights of 18 and 16 they take
            // 36, and the title starts at 13.
            EXPECT_NEAR(title_y, (62 - title->height() - 2 - detail_slot->height()) / 2, 0.01);
            EXPECT_NEAR(detail_slot->mapToItem(row, QPointF(0, 0)).y(), title_y + title->height() + 2, 0.01);
        }
        // The last pixel line of the row, so the divider adds nothing to the 62.
        EXPECT_EQ(find_item(row, QStringLiteral("divider"))->y(), 61);
    }
    // The long title is cut before the byline, which stays whole.
    QQuickItem* long_title = find_item(item("row4"), QStringLiteral("title"));
    // The short title of the first row is checked as well, so the cut is shown to come from the
    // length and not from the column.
    EXPECT_TRUE(long_title->property("truncated").toBool());
    EXPECT_FALSE(find_item(item("row0"), QStringLiteral("title"))->property("truncated").toBool());

    // A load without items brings the empty state back; the texts follow the language.
    main_window.calendar()->set_activity_rows({});
    QCoreApplication::processEvents();
    EXPECT_TRUE(item("emptyState")->isVisible());
    select_language(4);
    // The plain search gives the page's heading; the empty state's own title is reached through
    // its parent in the next check.
    EXPECT_EQ(item("title")->property("text").toString(), QStringLiteral("动态"));
    EXPECT_EQ(item_in("emptyState", "title")->property("text").toString(), QStringLiteral("暂无动态"));
    EXPECT_EQ(item_in("emptyState", "message")->property("text").toString(),
              QStringLiteral("尚未记录任何变更。"));
}

// Twelve months of finished texts. March has a negative net, April a net of exactly zero, May
// nothing but zeros, and December an income of over a million to test the column's width.
QList<YearRowData> year_2025()
{
    struct Month {
        const char* income;
        const char* expenses;
        const char* saved;
        const char* net;
        // Kept apart from the net text: the page takes the colour from this flag and does not have
        // to read the sign.
        bool non_negative;
    };
    const std::array<Month, 12> months = {{
        {"€ 3.200,00", "€ 2.450,75", "€ 300,00", "€ 749,25", true},
        {"€ 3.200,00", "€ 2.890,10", "€ 150,00", "€ 309,90", true},
        {"€ 100,00", "€ 140,00", "€ 0,00", "−€ 40,00", false},
        {"€ 3.450,00", "€ 3.450,00", "€ 0,00", "€ 0,00", true},
        {"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00", true},
        {"€ 3.200,00", "€ 2.100,00", "€ 500,00", "€ 1.100,00", true},
        {"€ 3.200,00", "€ 4.800,20", "€ 0,00", "−€ 1.600,20", false},
        {"€ 3.200,00", "€ 2.300,00", "€ 250,00", "€ 900,00", true},
        {"€ 3.200,00", "€ 2.650,00", "€ 250,00", "€ 550,00", true},
        {"€ 3.900,00", "€ 2.700,00", "€ 400,00", "€ 1.200,00", true},
        {"€ 3.200,00", "€ 2.950,00", "€ 100,00", "€ 250,00", true},
        {"€ 1.234.567,89", "€ 3.600,00", "€ 0,00", "€ 1.230.967,89", true},
    }};
    QList<YearRowData> rows;
    for (int i = 0; i < 12; ++i) {
        YearRowData row;
        // Counted from 0. The row carries no month name; the page supplies it, which lets it
        // follow the language.
        row.month_index = i;
        row.income_text = money(months[i].income);
        row.expenses_text = money(months[i].expenses);
        row.saved_text = money(months[i].saved);
        row.net_text = money(months[i].net);
        row.net_non_negative = months[i].non_negative;
        rows.append(row);
    }
    return rows;
}

// Starts with no data and then writes a year into the same page, so the placeholders have to give
// way to the values and the layout has to grow.
TEST_F(CalendarPages, YearOverviewDefaultsThenAYearWithItsColumnGridAndColours)
{
    QQuickItem* page = show_page("YearOverviewPage", 1000);
    ASSERT_TRUE(page);
    frame(QStringLiteral("year_defaults"));

    // Before any load: caption "—", no month rows, the two lines 12 apart, totals of "—".
    EXPECT_EQ(item("caption")->property("text").toString(), QStringLiteral("—"));
    EXPECT_EQ(item("month0"), nullptr);
    QQuickItem* upper = item("upperLine");
    QQuickItem* lower = item("lowerLine");
    // The line's own height of 1 and the gap of 12; with no months in between, nothing else
    // separates the two lines.
    EXPECT_EQ(lower->y() - upper->y(), 13);
    QQuickItem* totals = item("totalsRow");
    EXPECT_EQ(find_item(totals, QStringLiteral("cell0"))->property("text").toString(),
              QStringLiteral("Totaal"));
    // Starts at 1 because the first cell holds the label and not an amount.
    for (int c = 1; c < 5; ++c) {
        EXPECT_EQ(find_item(totals, QStringLiteral("cell%1").arg(c))->property("text").toString(),
                  QStringLiteral("—"));
    }
    QQuickItem* table = item("table");
    EXPECT_EQ(table->y(), 80);

    // A year arrives.
    auto* calendar = main_window.calendar();
    calendar->set_year_text(QStringLiteral("2025"));
    calendar->set_year_rows(year_2025());
    calendar->set_year_income_total_text(money("€ 1.268.517,89"));
    calendar->set_year_expenses_total_text(money("€ 36.941,05"));
    calendar->set_year_saved_total_text(money("€ 2.150,00"));
    // Negative although the months' nets add up to far more than zero: the total is shown as
    // written, and the colour check below needs a minus sign here.
    calendar->set_year_net_total_text(money("−€ 1.250,00"));
    QCoreApplication::processEvents();
    const QImage image = frame(QStringLiteral("year_2025"));

    EXPECT_EQ(item("caption")->property("text").toString(), QStringLiteral("2025"));
    QQuickItem* header = item("headerRow");
    // The text height of the heading, found by taking off the row's padding of 6. It depends on
    // the font, as does `h2` for the month rows with a padding of 14.
    const qreal h1 = header->height() - 6;
    QQuickItem* first = item("month0");
    ASSERT_TRUE(first);
    const qreal h2 = first->height() - 14;
    EXPECT_EQ(totals->height(), h2 + 8);
    // From top to bottom: padding, headings, first line with 12 on both sides, twelve months with
    // eleven gaps, second line with 12 on both sides, totals, padding. The fixed parts add up to
    // 396, so the height is h1 + 13 * h2 + 396.
    EXPECT_EQ(table->height(),
              16 + (h1 + 6) + 12 + 1 + 12 + 12 * (h2 + 14) + 11 * 12 + 12 + 1 + 12 + (h2 + 8) + 16);
    EXPECT_EQ(page->implicitHeight(), 80 + table->height());

    // Page 952: content 920, the first column 472, the amounts at 472, 584, 696 and 808.
    for (QQuickItem* row : {header, first, totals}) {
        // The page's 952 less the table's padding of 16 on both sides. Four amount columns of 112
        // take 448 of it, which leaves 472 for the first column.
        EXPECT_EQ(row->width(), 920);
        EXPECT_EQ(row->mapToItem(table, QPointF(0, 0)).x(), 16);
        EXPECT_EQ(find_item(row, QStringLiteral("cell0"))->width(), 472);
        for (int c = 1; c < 5; ++c) {
            QQuickItem* cell = find_item(row, QStringLiteral("cell%1").arg(c));
            // The same positions are required in headings, months and totals, so the three kinds
            // of row line up although each lays out its own cells.
            EXPECT_EQ(cell->x(), 472 + (c - 1) * 112);
            EXPECT_EQ(cell->width(), 112);
            EXPECT_EQ(cell->property("horizontalAlignment").toInt(), Qt::AlignRight);
        }
    }
    EXPECT_EQ(find_item(first, QStringLiteral("cell0"))->property("text").toString(),
              QStringLiteral("Januari"));
    EXPECT_EQ(find_item(item("month11"), QStringLiteral("cell0"))->property("text").toString(),
              QStringLiteral("December"));

    // Net colours: red below zero, green from zero; the totals' net stays dark even when negative.
    auto net_of = [this](const QString& row) { return find_item(item(row), QStringLiteral("cell4")); };
    EXPECT_EQ(net_of("month2")->property("text").toString(), QString::fromUtf8("−€ 40,00"));
    EXPECT_EQ(net_of("month2")->property("color").value<QColor>(), QColor(0xff5757));
    // April's net is zero, which is the edge of the rule and has to count as green.
    EXPECT_EQ(net_of("month3")->property("color").value<QColor>(), QColor(0x10b981));
    EXPECT_EQ(net_of("month2")->property("font").value<QFont>().weight(), QFont::Bold);
    // The written total has a minus sign, so a rule that coloured the totals like the months would
    // fail here.
    EXPECT_EQ(net_of("totalsRow")->property("color").value<QColor>(), QColor(0x1a1d1f));
    EXPECT_TRUE(item_shows(image, net_of("month2"), QColor(0xff5757), 40));
    EXPECT_TRUE(item_shows(image, find_item(first, QStringLiteral("cell3")), QColor(0x00b2b8), 40));

    // Arrows: one callback per click.
    for (int i = 0; i < 3; ++i)
        click(item("nextButton"));
    click(item("previousButton"));
    EXPECT_EQ(next_year_, 3);
    EXPECT_EQ(previous_year_, 1);

    // A taller page shares the extra height between header, months and totals; the lines stay 1 px.
    page->setHeight(page->implicitHeight() + 140);
    // The extra 140 goes to 14 rows, the headings, twelve months and the totals, so each grows by
    // 10.
    QCoreApplication::processEvents();
    EXPECT_NEAR(header->height(), h1 + 6 + 10, 0.01);
    EXPECT_NEAR(first->height(), h2 + 14 + 10, 0.01);
    EXPECT_NEAR(totals->height(), h2 + 8 + 10, 0.01);
    EXPECT_EQ(upper->height(), 1);
    // Back to the preferred height, so the picture at the end shows the usual layout.
    page->setHeight(page->implicitHeight());

    // English headings and month names; the amounts are left as the core wrote them.
    select_language(1);
    const QStringList headings = {"Month", "Income", "Expenses", "Saved", "Net"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(find_item(header, QStringLiteral("cell%1").arg(c))->property("text").toString(),
                  headings[c]);
    EXPECT_EQ(find_item(totals, QStringLiteral("cell0"))->property("text").toString(),
              QStringLiteral("Total"));
    EXPECT_EQ(find_item(item("month4"), QStringLiteral("cell0"))->property("text").toString(),
              QStringLiteral("May"));
    // Still with the Dutch separators: the page shows the amount as text and does not format it
    // for the chosen language.
    EXPECT_EQ(find_item(first, QStringLiteral("cell1"))->property("text").toString(), money("€ 3.200,00"));
    frame(QStringLiteral("year_2025_en"));
}

} // namespace
