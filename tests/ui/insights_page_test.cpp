// The insights page with a real MainWindow: which sections stand where for which data, the texts and colours
// each section composes from the window's properties, the chart's and the bars' geometry, and the year
// arrows. Set TELLURA_SNAPSHOT_DIR to keep the rendered pages.
#include "app/i18n/language_switch.hpp"
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QTest>
#include <cmath>

using tellura::app::CategoryBreakdownRowData;
using tellura::app::InsightsState;
using tellura::app::LanguageSwitch;
using tellura::app::MonthBarData;
using tellura::app::SmartInsightRowData;
using tellura::ui::test::find_item;
using tellura::ui::test::unpremultiplied;

namespace {

// The items below `root` in the visual tree (where repeated rows live) that have the property `name`.
QList<QQuickItem*> items_with(QQuickItem* root, const char* name)
{
    QList<QQuickItem*> found;
    if (root == nullptr)
        return found;
    for (QQuickItem* child : root->childItems()) {
        if (child->property(name).isValid())
            found.append(child);
        found.append(items_with(child, name));
    }
    return found;
}

MonthBarData month_bar(const char* label, float income, float expenses)
{
    MonthBarData bar;
    bar.month_label = QString::fromUtf8(label);
    bar.income_fraction = income;
    bar.expense_fraction = expenses;
    return bar;
}

CategoryBreakdownRowData category(const char* name, const char* amount, QColor colour, float fraction)
{
    CategoryBreakdownRowData row;
    row.name_text = QString::fromUtf8(name);
    row.amount_text = QString::fromUtf8(amount);
    row.bar_color = colour;
    row.bar_fraction = fraction;
    return row;
}

SmartInsightRowData insight(const char* text, QColor colour)
{
    SmartInsightRowData row;
    row.message_text = QString::fromUtf8(text);
    row.accent_color = colour;
    return row;
}

// What a successful load of a year writes, with the figures of an ordinary household.
void fill_year(InsightsState& s)
{
    s.set_insights_year_text(QStringLiteral("2026"));
    s.set_insights_income_total_text(QStringLiteral("€ 42.180,00"));
    s.set_insights_expenses_total_text(QStringLiteral("€ 35.604,37"));
    s.set_insights_saved_total_text(QStringLiteral("€ 4.200,00"));
    s.set_insights_net_total_text(QStringLiteral("€ 6.575,63"));
    s.set_insights_income_change_text(QStringLiteral("+4"));
    s.set_insights_expenses_change_text(QStringLiteral("-3"));
    s.set_insights_previous_year_text(QStringLiteral("2025"));
    s.set_insights_savings_rate(16);
    s.set_insights_average_net_text(QStringLiteral("€ 547,97"));
    s.set_insights_has_months(true);
    s.set_best_month_index(11);
    s.set_best_month_net_text(QStringLiteral("€ 1.940,10"));
    s.set_worst_month_index(7);
    s.set_worst_month_net_text(QStringLiteral("€ 312,45"));
    s.set_worst_month_negative(true);
    const char* labels[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                            "jul", "aug", "sep", "okt", "nov", "dec"};
    const float income[] = {0.93f, 0.93f, 0.93f, 0.95f, 0.93f, 1.0f,
                            0.93f, 0.93f, 0.93f, 0.93f, 0.93f, 0.98f};
    const float expenses[] = {0.8f, 0.74f, 0.71f, 0.77f, 0.69f, 0.72f, 0.9f, 0.97f, 0.75f, 0.7f, 0.66f, 0.0f};
    QList<MonthBarData> bars;
    for (int i = 0; i < 12; ++i)
        bars.append(month_bar(labels[i], income[i], expenses[i]));
    s.set_monthly_bars(bars);
    s.set_health_score(72);
    s.set_health_score_fraction(0.72f);
    s.set_health_color(QColor(0x10, 0xb9, 0x81));
    s.set_health_label(QStringLiteral("Goed"));
    s.set_category_breakdown({
        category("Wonen", "€ 14.400,00", QColor(0x63, 0x66, 0xf1), 1.0f),
        category("Boodschappen", "€ 6.230,55", QColor(0x10, 0xb9, 0x81), 0.4327f),
        category("Vervoer en brandstof voor de auto van het hele gezin", "€ 3.120,00",
                 QColor(0xf5, 0x9e, 0x0b), 0.2167f),
        category("Abonnementen", "€ 12,99", QColor(0x00, 0xb2, 0xb8), 0.0009f),
    });
    s.set_smart_insights({
        insight("Je uitgaven aan boodschappen zijn 12% hoger dan vorig jaar.", QColor(0xff, 0xc7, 0x00)),
        insight(
            "In augustus gaf je meer uit dan je verdiende. Let op de grote eenmalige uitgaven in de "
            "zomermaanden, zoals vakanties en reparaties, die samen het grootste deel van het tekort vormen.",
            QColor(0xff, 0x57, 0x57)),
        insight("Je spaart 16% van je inkomen — ruim boven het doel van 10%.", QColor(0x10, 0xb9, 0x81)),
    });
}

class InsightsPageTest : public WindowFixture {
protected:
    void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    ~InsightsPageTest() override
    {
        page_.reset();
        window_.reset();
    }

    InsightsState& state() { return *main_window.insights(); }

    // The page `width` wide on a window of the shell's background, as the page host places it.
    QQuickItem* show_page(qreal width = 1180)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tellura\nimport Tellura.App\n"
                          "InsightsPage { insights: MainWindow.insights }\n",
                          QUrl(QStringLiteral("qrc:/t.qml")));
        page_.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(page_) << component.errorString().toStdString();
        if (!page_)
            return nullptr;
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(QColor(0xf8, 0xfa, 0xfc));
        window_->resize(int(width) + 48, 1500);
        page_->setParentItem(window_->contentItem());
        page_->setPosition(QPointF(24, 24));
        page_->setWidth(width);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return page_.get();
    }

    // Lets a whole frame pass, polish included, so the column and the rows are placed after a change.
    void settle() { EXPECT_TRUE(tellura::ui::test::wait_for_frame(window_.get())) << "no frame was drawn"; }

    QQuickItem* item(const char* name) const { return find_item(page_.get(), QString::fromLatin1(name)); }
    QQuickItem* item_in(const char* parent, const char* name) const
    {
        QQuickItem* outer = item(parent);
        return outer ? find_item(outer, QString::fromLatin1(name)) : nullptr;
    }
    static QString text(const QQuickItem* it)
    {
        return it ? it->property("text").toString() : QStringLiteral("<none>");
    }
    // Page y of an item's top edge.
    qreal page_y(const QQuickItem* it) const { return it->mapToItem(page_.get(), QPointF(0, 0)).y(); }
    qreal page_x(const QQuickItem* it) const { return it->mapToItem(page_.get(), QPointF(0, 0)).x(); }

    // The whole page, the window grown to its height once it is laid out; kept when snapshots are wanted.
    QImage frame(const QString& name)
    {
        settle();
        window_->resize(window_->width(), int(page_->height()) + 56);
        QImage image = tellura::ui::test::snapshot(window_.get(), name);
        EXPECT_FALSE(image.isNull()) << "no frame was drawn";
        return image;
    }

    // Waits until the health bar has eased to its share of the track.
    bool health_fill_settled()
    {
        const QQuickItem* fill = item_in("FinancialHealthSection", "fill");
        const QQuickItem* track = item_in("FinancialHealthSection", "track");
        const double share = state().health_score_fraction();
        return fill && track &&
               QTest::qWaitFor([&] { return std::abs(fill->width() - track->width() * share) < 0.01; });
    }

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> page_;
};

// The sections present and their places in the column for each combination of data.
TEST_F(InsightsPageTest, SectionsFollowTheirConditionsAndCloseUp)
{
    state().set_insights_year_text(QStringLiteral("2026"));
    ASSERT_TRUE(show_page());
    settle();

    // Before any load: totals, monthly overview and health only, 16 apart under the 64 high header.
    EXPECT_EQ(item("insightsHeader")->height(), 64);
    EXPECT_EQ(text(item("yearText")), QStringLiteral("2026"));
    EXPECT_EQ(item("BestWorstMonthSection"), nullptr);
    EXPECT_EQ(item("CategoryBreakdownSection"), nullptr);
    EXPECT_EQ(item("SmartInsightsSection"), nullptr);
    EXPECT_EQ(page_y(item("InsightsTotalsSection")), 80);
    EXPECT_EQ(item("InsightsTotalsSection")->height(), 124);
    EXPECT_EQ(page_y(item("MonthlyOverviewSection")), 80 + 124 + 16);
    const qreal monthly_height = item("MonthlyOverviewSection")->height();
    EXPECT_EQ(page_y(item("FinancialHealthSection")), 80 + 124 + 16 + monthly_height + 16);

    fill_year(state());
    settle();
    const char* order[] = {"insightsHeader",         "InsightsTotalsSection",  "BestWorstMonthSection",
                           "MonthlyOverviewSection", "FinancialHealthSection", "CategoryBreakdownSection",
                           "SmartInsightsSection"};
    qreal expected_y = 0;
    for (const char* name : order) {
        QQuickItem* section = item(name);
        ASSERT_NE(section, nullptr) << name;
        EXPECT_EQ(page_y(section), expected_y) << name;
        EXPECT_EQ(section->width(), 1180) << name;
        EXPECT_GT(section->height(), 0) << name;
        expected_y += section->height() + 16;
    }
    EXPECT_EQ(page_->implicitHeight(), expected_y - 16);

    // Categories gone: the smart insights move up into their place; back again: a new section.
    QQuickItem* first_categories = item("CategoryBreakdownSection");
    const qreal categories_y = page_y(first_categories);
    state().set_category_breakdown({});
    settle();
    EXPECT_EQ(item("CategoryBreakdownSection"), nullptr);
    EXPECT_EQ(page_y(item("SmartInsightsSection")), categories_y);
    state().set_category_breakdown({category("Wonen", "€ 1,00", Qt::red, 1.0f)});
    settle();
    ASSERT_NE(item("CategoryBreakdownSection"), nullptr);
    EXPECT_EQ(page_y(item("CategoryBreakdownSection")), categories_y);

    // A year without months: the monthly overview follows the totals directly.
    state().set_insights_has_months(false);
    state().set_smart_insights({});
    settle();
    EXPECT_EQ(item("BestWorstMonthSection"), nullptr);
    EXPECT_EQ(item("SmartInsightsSection"), nullptr);
    EXPECT_EQ(page_y(item("MonthlyOverviewSection")), 80 + 124 + 16);
}

TEST_F(InsightsPageTest, HeaderPlacesTheArrowsAndEachArrowRaisesItsCallback)
{
    int previous = 0;
    int next = 0;
    main_window.on_show_previous_insights_year([&] { ++previous; });
    main_window.on_show_next_insights_year([&] { ++next; });
    ASSERT_TRUE(show_page(1000));

    QQuickItem* back = item("previousYearButton");
    QQuickItem* forward = item("nextYearButton");
    EXPECT_EQ(page_x(back), 13);
    EXPECT_EQ(page_y(back), 10);
    EXPECT_EQ(back->width(), 44);
    EXPECT_EQ(back->height(), 44);
    EXPECT_EQ(page_x(forward) + 44, 1000 - 10);
    EXPECT_EQ(page_x(item("yearCell")), 13 + 44 + 8);
    EXPECT_EQ(item("yearCell")->width(), 1000 - 3 - 10 - 44 - 8 - 8 - 44 - 10);
    EXPECT_EQ(text(find_item(back, QStringLiteral("glyph"))), QStringLiteral("‹"));
    EXPECT_EQ(text(find_item(forward, QStringLiteral("glyph"))), QStringLiteral("›"));

    const QPoint back_centre = back->mapToScene(QPointF(22, 22)).toPoint();
    const QPoint forward_centre = forward->mapToScene(QPointF(22, 22)).toPoint();
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, back_centre);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, forward_centre);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, forward_centre);
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(next, 2);

    // Hovering one arrow tints it and its glyph; the other stays as it was.
    QTest::mouseMove(window_.get(), back_centre);
    EXPECT_TRUE(tellura::ui::test::wait_for_colour(back, "color", QColor(0x00, 0xb2, 0xb8, 26)))
        << "the arrow fades to the accent tint";
    const QImage image = frame(QStringLiteral("insights_header_hover"));
    const QColor tint = unpremultiplied(image, back_centre.x() - 18, back_centre.y() - 18);
    EXPECT_NEAR(tint.red(), 0xe5, 3);
    EXPECT_NEAR(tint.green(), 0xf7, 3);
    EXPECT_NEAR(tint.blue(), 0xf8, 3);
    EXPECT_EQ(find_item(back, QStringLiteral("glyph"))->property("color").value<QColor>(),
              QColor(0x00, 0xb2, 0xb8));
    EXPECT_EQ(find_item(forward, QStringLiteral("glyph"))->property("color").value<QColor>(),
              QColor(0x6f, 0x76, 0x7e));
    const QColor rest = unpremultiplied(image, forward_centre.x() - 18, forward_centre.y() - 18);
    EXPECT_EQ(rest, QColor(0xf8, 0xfa, 0xfc));
}

TEST_F(InsightsPageTest, TotalsCardsComposeTheirLines)
{
    ASSERT_TRUE(show_page());
    auto detail_of = [this](const char* card) { return item_in(card, "detail"); };

    // Defaults: "—" everywhere, only the net card has its (empty) average line.
    EXPECT_EQ(text(item_in("incomeCard", "value")), QStringLiteral("—"));
    EXPECT_EQ(detail_of("incomeCard"), nullptr);
    EXPECT_EQ(detail_of("expensesCard"), nullptr);
    EXPECT_EQ(detail_of("savedCard"), nullptr);
    EXPECT_EQ(text(detail_of("netCard")), QStringLiteral("gem.  / maand"));
    EXPECT_EQ(text(item_in("incomeCard", "caption")), QStringLiteral("TOTALE INKOMSTEN"));

    fill_year(state());
    state().set_insights_net_negative(true);
    settle();
    EXPECT_EQ(text(item_in("incomeCard", "value")), QStringLiteral("€ 42.180,00"));
    EXPECT_EQ(text(detail_of("incomeCard")), QStringLiteral("+4% vs 2025"));
    EXPECT_EQ(text(detail_of("expensesCard")), QStringLiteral("-3% vs 2025"));
    EXPECT_EQ(text(detail_of("savedCard")), QStringLiteral("16% Spaarquote"));
    EXPECT_EQ(text(detail_of("netCard")), QStringLiteral("gem. € 547,97 / maand"));
    EXPECT_EQ(item_in("netCard", "icon")->property("color").value<QColor>(), QColor(0xff, 0x57, 0x57));
    EXPECT_EQ(item_in("netCard", "accentBar")->property("color").value<QColor>(), QColor(0xff, 0x57, 0x57));

    // A zero change is shown, a savings rate of 0 hides its line, a negative one keeps its sign; a
    // positive net turns the icon green.
    state().set_insights_income_change_text(QStringLiteral("0"));
    state().set_insights_expenses_change_text(QString());
    state().set_insights_savings_rate(0);
    state().set_insights_net_negative(false);
    settle();
    EXPECT_EQ(text(detail_of("incomeCard")), QStringLiteral("0% vs 2025"));
    EXPECT_EQ(detail_of("expensesCard"), nullptr);
    EXPECT_EQ(detail_of("savedCard"), nullptr);
    EXPECT_EQ(item_in("netCard", "icon")->property("color").value<QColor>(), QColor(0x10, 0xb9, 0x81));
    state().set_insights_savings_rate(-7);
    settle();
    EXPECT_EQ(text(detail_of("savedCard")), QStringLiteral("-7% Spaarquote"));

    // Hovering one card lifts only that card's shadow.
    QTest::mouseMove(window_.get(), item("incomeCard")->mapToScene(QPointF(60, 60)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return item_in("incomeCard", "shadow")->property("offsetY").toReal() == 4 &&
               item_in("incomeCard", "shadow")->property("blur").toReal() == 12;
    })) << "the hovered card's shadow rises";
    EXPECT_EQ(item_in("incomeCard", "shadow")->property("offsetY").toReal(), 4);
    EXPECT_EQ(item_in("incomeCard", "shadow")->property("blur").toReal(), 12);
    EXPECT_EQ(item_in("expensesCard", "shadow")->property("offsetY").toReal(), 1);

    // Four cards of equal preferred width share the row equally; a narrow page keeps them at 170.
    const qreal first = item("incomeCard")->width();
    EXPECT_NEAR(item("netCard")->x() + item("netCard")->width(), 1180, 0.01);
    EXPECT_GT(first, 170);
    page_->setWidth(600);
    settle();
    for (const char* card : {"incomeCard", "expensesCard", "savedCard", "netCard"})
        EXPECT_EQ(item(card)->width(), 170) << card;
    EXPECT_EQ(item("InsightsTotalsSection")->property("minimum_width").toReal(), 728);
    EXPECT_GE(page_->property("minimum_width").toReal(), 728);
}

TEST_F(InsightsPageTest, TextsFollowTheLanguage)
{
    fill_year(state());
    ASSERT_TRUE(show_page());
    EXPECT_EQ(text(item_in("bestTile", "month")), QStringLiteral("December"));
    EXPECT_EQ(text(item_in("worstTile", "month")), QStringLiteral("Augustus"));
    EXPECT_EQ(text(item_in("worstTile", "net")), QStringLiteral("€ 312,45 netto"));
    EXPECT_EQ(item_in("worstTile", "net")->property("color").value<QColor>(), QColor(0xff, 0x57, 0x57));
    EXPECT_EQ(item_in("bestTile", "net")->property("color").value<QColor>(), QColor(0x10, 0xb9, 0x81));

    LanguageSwitch language(&engine);
    ASSERT_TRUE(language.select(2).ok());
    settle();
    EXPECT_EQ(text(item_in("bestTile", "caption")), QStringLiteral("Bester Monat"));
    EXPECT_EQ(text(item_in("bestTile", "month")), QStringLiteral("Dezember"));
    EXPECT_EQ(text(item_in("worstTile", "month")), QStringLiteral("August"));
    EXPECT_EQ(text(item_in("savedCard", "caption")), QStringLiteral("GESAMT GESPART"));
    EXPECT_EQ(text(item_in("savedCard", "detail")), QStringLiteral("16% Sparquote"));
    EXPECT_EQ(text(item_in("MonthlyOverviewSection", "savingsRate")), QStringLiteral("Sparquote: 16%"));
    EXPECT_EQ(text(item_in("FinancialHealthSection", "title")), QStringLiteral("Finanzielle Gesundheit"));
    // The level name and the month labels are the core's, the same in every language.
    EXPECT_EQ(text(item_in("FinancialHealthSection", "level")), QStringLiteral("Goed"));
    EXPECT_EQ(text(item_in("MonthlyOverviewSection", "monthLabel")), QStringLiteral("jan"));
    frame(QStringLiteral("insights_page_de"));

    ASSERT_TRUE(language.select(3).ok());
    settle();
    EXPECT_EQ(text(item_in("incomeCard", "caption")), QStringLiteral("REVENUS TOTAUX"));
    EXPECT_EQ(text(item_in("expensesCard", "caption")), QStringLiteral("DÉPENSES TOTALES"));
    ASSERT_TRUE(language.select(0).ok());
    settle();
    EXPECT_EQ(text(item_in("bestTile", "month")), QStringLiteral("December"));
}

TEST_F(InsightsPageTest, MonthTileNamesOutsideTheYearAreEmpty)
{
    fill_year(state());
    state().set_best_month_index(12);
    state().set_worst_month_index(-1);
    state().set_worst_month_negative(false);
    state().set_worst_month_net_text(QString());
    ASSERT_TRUE(show_page());
    // A page made after the load shows the health bar at its width at once, without easing in.
    EXPECT_NEAR(item_in("FinancialHealthSection", "fill")->width(),
                item_in("FinancialHealthSection", "track")->width() * double(0.72f), 0.01);
    EXPECT_EQ(text(item_in("bestTile", "month")), QString());
    EXPECT_EQ(text(item_in("worstTile", "month")), QString());
    EXPECT_EQ(text(item_in("worstTile", "net")), QStringLiteral(" netto"));
    EXPECT_EQ(item_in("worstTile", "net")->property("color").value<QColor>(), QColor(0x10, 0xb9, 0x81));
    // Equal preferred widths: two tiles of equal width with 16 between them.
    EXPECT_NEAR(item("worstTile")->x(), item("bestTile")->width() + 16, 0.01);
}

TEST_F(InsightsPageTest, BarChartColumnsAndBars)
{
    fill_year(state());
    QList<MonthBarData> bars = state().monthly_bars()->rows();
    bars[0] = month_bar("jan", 0.5f, 0.3f);
    bars[1] = month_bar("feb", 0.0f, -0.2f);
    bars[2] = month_bar("mrt", 1.0f, 0.0f);
    state().set_monthly_bars(bars);
    ASSERT_TRUE(show_page());
    settle();

    QQuickItem* chart = item("chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->height(), 200);
    EXPECT_EQ(chart->width(), 1180 - 32);
    QList<QQuickItem*> columns;
    for (QQuickItem* child : chart->childItems())
        if (child->property("month_label").isValid())
            columns.append(child);
    ASSERT_EQ(columns.size(), 12);
    std::sort(columns.begin(), columns.end(), [](auto* a, auto* b) { return a->x() < b->x(); });

    // Padding 6, spacing 4, every column 188 high and as much wider than its label as the others.
    EXPECT_EQ(columns.front()->x(), 6);
    EXPECT_NEAR(columns.back()->x() + columns.back()->width(), chart->width() - 6, 0.01);
    const qreal extra = columns[0]->width() - columns[0]->property("label_width").toReal();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(columns[i]->y(), 6);
        EXPECT_EQ(columns[i]->height(), 188);
        EXPECT_NEAR(columns[i]->width() - columns[i]->property("label_width").toReal(), extra, 0.01);
        if (i > 0) {
            EXPECT_NEAR(columns[i]->x(), columns[i - 1]->x() + columns[i - 1]->width() + 4, 0.01);
        }
    }

    auto bar = [](QQuickItem* column, const char* name) {
        return find_item(column, QString::fromLatin1(name));
    };
    const qreal area = columns[0]->property("bar_area_height").toReal();
    const qreal w = columns[0]->width();
    EXPECT_NEAR(bar(columns[0], "incomeBar")->height(), area * 0.5, 0.01);
    EXPECT_NEAR(bar(columns[0], "expensesBar")->height(), area * double(0.3f), 0.01);
    EXPECT_NEAR(bar(columns[0], "incomeBar")->x(), w / 2 - 9, 0.01);
    EXPECT_NEAR(bar(columns[0], "expensesBar")->x(), w / 2 + 1, 0.01);
    EXPECT_NEAR(bar(columns[0], "incomeBar")->y() + bar(columns[0], "incomeBar")->height(), area, 0.01);
    // Nothing, or less than nothing, is a 2 high stub; a fraction of 1 fills the whole bar area.
    EXPECT_EQ(bar(columns[1], "incomeBar")->height(), 2);
    EXPECT_EQ(bar(columns[1], "expensesBar")->height(), 2);
    EXPECT_NEAR(bar(columns[2], "incomeBar")->height(), area, 0.01);
    EXPECT_EQ(bar(columns[2], "incomeBar")->y(), 0);

    // An empty model: no columns, and the chart still stands 200 high in its card.
    state().set_monthly_bars({});
    settle();
    int left = 0;
    for (QQuickItem* child : chart->childItems())
        left += child->property("month_label").isValid() ? 1 : 0;
    EXPECT_EQ(left, 0);
    EXPECT_EQ(chart->implicitWidth(), 12);
    EXPECT_EQ(chart->height(), 200);
}

TEST_F(InsightsPageTest, MonthlyOverviewHeaderSharesItsSpareWidth)
{
    ASSERT_TRUE(show_page(632));
    settle();
    // The header row is 600 wide: a third of the spare width goes to the title, the rest to the legend.
    QQuickItem* title = item_in("MonthlyOverviewSection", "title");
    QQuickItem* income = item_in("MonthlyOverviewSection", "incomeEntry");
    QQuickItem* expenses = item_in("MonthlyOverviewSection", "expensesEntry");
    const qreal title_natural = title->implicitWidth();
    const qreal income_natural = 15 + item_in("MonthlyOverviewSection", "incomeLabel")->implicitWidth();
    const qreal expenses_natural = 15 + item_in("MonthlyOverviewSection", "expensesLabel")->implicitWidth();
    const qreal spare = 600 - title_natural - (income_natural + 14 + expenses_natural);
    EXPECT_NEAR(income->x(), title_natural + spare / 3, 0.01);
    EXPECT_NEAR(income->width(), income_natural + spare / 3, 0.01);
    EXPECT_NEAR(expenses->x(), income->x() + income->width() + 14, 0.01);
    EXPECT_NEAR(expenses->x() + expenses->width(), 600, 0.01);
    EXPECT_EQ(item_in("MonthlyOverviewSection", "incomeDot")->y(), 4);

    EXPECT_EQ(text(item_in("MonthlyOverviewSection", "savingsRate")), QStringLiteral("Spaarquote: 0%"));
    state().set_insights_savings_rate(-12);
    settle();
    EXPECT_EQ(text(item_in("MonthlyOverviewSection", "savingsRate")), QStringLiteral("Spaarquote: -12%"));
}

TEST_F(InsightsPageTest, HealthBarAndCategoryBars)
{
    ASSERT_TRUE(show_page());
    QQuickItem* fill = item_in("FinancialHealthSection", "fill");
    QQuickItem* track = item_in("FinancialHealthSection", "track");
    EXPECT_EQ(text(item_in("FinancialHealthSection", "score")), QStringLiteral("0"));
    EXPECT_EQ(fill->width(), 0);
    EXPECT_EQ(track->width(), 1180 - 32);
    EXPECT_EQ(track->height(), 12);

    fill_year(state());
    // The fill eases to its new width over 240 ms instead of jumping there.
    EXPECT_LT(fill->width(), track->width() * 0.72 - 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::abs(fill->width() - track->width() * double(0.72f)) < 0.01; }, 2000));
    EXPECT_EQ(text(item_in("FinancialHealthSection", "score")), QStringLiteral("72"));
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor(0x10, 0xb9, 0x81));
    QQuickItem* level = item_in("FinancialHealthSection", "level");
    EXPECT_NEAR(level->x() + level->width(), 1180 - 32, 0.01);

    // Category fills: the largest fills the track, a tiny one keeps 4, the long name is cut.
    QList<QQuickItem*> rows = items_with(item("CategoryBreakdownSection"), "bar_fraction");
    ASSERT_EQ(rows.size(), 4);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    auto part = [](QQuickItem* row, const char* name) { return find_item(row, QString::fromLatin1(name)); };
    EXPECT_EQ(part(rows[0], "fill")->width(), 1180 - 32);
    EXPECT_EQ(part(rows[3], "fill")->width(), 4);
    EXPECT_EQ(part(rows[0], "fill")->property("color").value<QColor>(), QColor(0x63, 0x66, 0xf1));
    EXPECT_NEAR(part(rows[0], "amount")->x() + part(rows[0], "amount")->width(), 1180 - 32, 0.01);
    page_->setWidth(420);
    settle();
    EXPECT_TRUE(part(rows[2], "name")->property("truncated").toBool());
    EXPECT_EQ(part(rows[2], "name")->width() + part(rows[2], "amount")->width(), 420 - 32);

    // Smart insights: the long one wraps, its dot stays beside the first line.
    QList<QQuickItem*> insights = items_with(item("SmartInsightsSection"), "message_text");
    ASSERT_EQ(insights.size(), 3);
    std::sort(insights.begin(), insights.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    EXPECT_GT(insights[1]->height(), insights[0]->height() * 1.5);
    EXPECT_EQ(part(insights[1], "dot")->y(), 5);
    EXPECT_EQ(insights[1]->y(), insights[0]->y() + insights[0]->height() + 12);
}

TEST_F(InsightsPageTest, Snapshots)
{
    state().set_insights_year_text(QStringLiteral("2026"));
    ASSERT_TRUE(show_page());
    frame(QStringLiteral("insights_page_defaults"));
    EXPECT_EQ(text(item_in("incomeCard", "value")), QStringLiteral("—"));
    EXPECT_EQ(text(item_in("netCard", "value")), QStringLiteral("—"));
    EXPECT_EQ(item_in("FinancialHealthSection", "fill")->width(), 0) << "no score, no fill";

    fill_year(state());
    ASSERT_TRUE(health_fill_settled());
    const QImage full = frame(QStringLiteral("insights_page"));

    // The worst tile's accent strip is red, the best tile's green, both inside the card's border.
    QQuickItem* best = item("bestTile");
    QQuickItem* worst = item("worstTile");
    const QPointF best_strip = best->mapToScene(QPointF(2.5, best->height() / 2));
    const QPointF worst_strip = worst->mapToScene(QPointF(2.5, worst->height() / 2));
    EXPECT_EQ(unpremultiplied(full, best_strip.x(), best_strip.y()), QColor(0x10, 0xb9, 0x81));
    EXPECT_EQ(unpremultiplied(full, worst_strip.x(), worst_strip.y()), QColor(0xff, 0x57, 0x57));

    // Narrow, every section takes the page's width and the bar keeps its share of the narrower track.
    page_->setWidth(760);
    window_->resize(760 + 48, window_->height());
    settle();
    EXPECT_TRUE(health_fill_settled());
    frame(QStringLiteral("insights_page_narrow"));
    for (const char* section :
         {"insightsHeader", "InsightsTotalsSection", "BestWorstMonthSection", "MonthlyOverviewSection",
          "FinancialHealthSection", "CategoryBreakdownSection", "SmartInsightsSection"})
        EXPECT_EQ(item(section)->width(), 760) << section;
    EXPECT_NEAR(item("worstTile")->x(), item("bestTile")->width() + 16, 0.01) << "the tiles share one row";
}

} // namespace

namespace {

// A web address of 226 characters whose long token offers no place to break a line: one word, longer than
// any row.
const QByteArray kLongAddress = [] {
    QByteArray address = "https://bank.example/d?t=";
    while (address.size() < 226)
        address += "a7F3kQ9zX2mB";
    return address.left(226);
}();

// A word longer than its row breaks inside the row, at the usual and the smallest page width: every line
// of the insight stays within the text's width, which ends 16 inside the card.
TEST_F(InsightsPageTest, AWordLongerThanTheRowBreaksInsideIt)
{
    state().set_smart_insights({insight("Kort inzicht.", QColor(0x10, 0xb9, 0x81)),
                                insight(("Bekijk " + kLongAddress + " voor je jaaroverzicht.").constData(),
                                        QColor(0xff, 0xc7, 0x00))});
    for (const qreal width : {1180.0, 652.0}) {
        ASSERT_TRUE(show_page(width));
        QQuickItem* section = item("SmartInsightsSection");
        ASSERT_TRUE(section);
        QList<QQuickItem*> rows = items_with(section, "message_text");
        ASSERT_EQ(rows.size(), 2);
        for (QQuickItem* row : rows) {
            QQuickItem* text = find_item(row, QStringLiteral("text"));
            ASSERT_TRUE(text);
            EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5) << width;
            EXPECT_LE(text->mapToItem(section, QPointF(text->width(), 0)).x(), section->width() - 16 + 0.5)
                << width;
        }
        frame(QStringLiteral("insights_long_word_%1").arg(width));
    }
}

} // namespace
