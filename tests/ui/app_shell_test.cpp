// The application shell inside the real window: what leaves it through the window's callbacks, the language
// switch reaching every shell text at once, and pictures of the whole frame at the usual and the smallest
// window size. Set TELLURA_SNAPSHOT_DIR to keep the pictures (scripts/snapshots.sh).
#include "app/i18n/language_switch.hpp"
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QPainter>
#include <QQmlProperty>
#include <QTest>

using tellura::app::LanguageSwitch;

namespace {

class AppShellTest : public WindowFixture {
protected:
    // The window at `size`, signed in, shown and settled.
    QQuickWindow* show_shell(QSize size = QSize(1200, 800))
    {
        main_window.session()->set_screen(QStringLiteral("dashboard"));
        QQuickWindow* window = load_window();
        if (window == nullptr)
            return nullptr;
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        settle();
        return window;
    }

    // Waits until the window has caught up with the changes: bindings, layouts, deferred deletions.
    void settle()
    {
        EXPECT_TRUE(tellura::ui::test::wait_for_frame(qobject_cast<QQuickWindow*>(root.get())))
            << "no frame was drawn";
    }

    QQuickItem* item(const char* object_name) const
    {
        auto* shell = slot_item("shell_slot");
        return shell == nullptr ? nullptr
                                : tellura::ui::test::find_item(shell, QString::fromLatin1(object_name));
    }

    QString text_of(const char* object_name) const
    {
        const QQuickItem* found = item(object_name);
        return found == nullptr ? QStringLiteral("<missing %1>").arg(object_name)
                                : found->property("text").toString();
    }

    QString text_in(const char* parent_name, const char* object_name) const
    {
        const QQuickItem* found =
            tellura::ui::test::find_item(item(parent_name), QString::fromLatin1(object_name));
        return found == nullptr ? QStringLiteral("<missing %1>").arg(object_name)
                                : found->property("text").toString();
    }

    // Clicks the middle of an item, as a user would.
    void click(QQuickWindow* window, const QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    void save(QQuickWindow* window, const QString& name)
    {
        EXPECT_FALSE(tellura::ui::test::snapshot(window, name).isNull()) << "no frame was drawn";
    }
};

// A picture of a face-like avatar: an orange disc on blue, wider than high, so the cover crop shows.
QImage sample_avatar()
{
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(QColor(0x3b, 0x82, 0xf6));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xf9, 0x73, 0x16));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(60, 40), 26, 26);
    return picture;
}

TEST_F(AppShellTest, SignOutRowInvokesRequestLogoutOncePerClick)
{
    int logouts = 0;
    main_window.on_request_logout([&] { ++logouts; });
    QQuickWindow* window = show_shell();
    ASSERT_TRUE(window);
    click(window, item("signOutRow"));
    EXPECT_EQ(logouts, 1);
    click(window, item("signOutRow"));
    EXPECT_EQ(logouts, 2);
}

TEST_F(AppShellTest, NavigationWritesPageAndTheWindowLoadsItsData)
{
    QStringList loads;
    main_window.on_load_page_data([&](const QString& page) { loads << page; });
    QQuickWindow* window = show_shell();
    ASSERT_TRUE(window);

    click(window, item("nav_kosten"));
    EXPECT_EQ(main_window.session()->page(), QStringLiteral("kosten"));
    EXPECT_EQ(text_of("pageTitle"), QStringLiteral("Kosten"));
    click(window, item("nav_kosten"));
    click(window, item("accountButton"));
    EXPECT_EQ(main_window.session()->page(), QStringLiteral("profiel"));
    EXPECT_EQ(loads, (QStringList{"kosten", "profiel"})) << "the current entry loads nothing again";
}

// At the smallest window the dashboard is wider than the column; the page after it is not, so the column
// narrows. The left page's items are deleted before the next frame lays the column out (the event loop runs
// deferred deletions first, as here), and narrowing the column must not lay them out again.
TEST_F(AppShellTest, LeavingAPageWiderThanTheColumnNarrowsItAfterItsItemsAreGone)
{
    QQuickWindow* window = show_shell(QSize(940, 600));
    ASSERT_TRUE(window);
    const QQuickItem* host = item("pageHost");
    ASSERT_NE(host, nullptr);
    ASSERT_GT(host->property("viewport_width").toReal(), host->width()) << "the dashboard is wider";

    main_window.session()->set_page(QStringLiteral("inkomsten"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();

    const QQuickItem* page = item("IncomePage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->width(), item("pageColumn")->width());
    EXPECT_LT(host->property("viewport_width").toReal(), 776.0) << "the column narrowed";
}

TEST_F(AppShellTest, ChoosingALanguageSwitchesEveryShellTextAtOnce)
{
    LanguageSwitch language(&engine);
    QList<int> chosen;
    // What the core does with the choice, as far as the window can see it.
    main_window.on_change_language([&](int index) {
        chosen << index;
        ASSERT_TRUE(language.select(index).ok());
        main_window.session()->set_language_index(index);
    });
    main_window.session()->set_page(QStringLiteral("jaar"));
    QQuickWindow* window = show_shell();
    ASSERT_TRUE(window);
    EXPECT_EQ(text_of("pageTitle"), QStringLiteral("Jaaroverzicht"));

    struct Case {
        int index;
        const char* title;
        const char* sign_out;
        const char* entry;
        const char* language_name;
    };
    const Case cases[] = {
        {1, "Year Overview", "Log out", "Income", "English"},
        {3, "Bilan annuel", "Déconnexion", "Revenus", "Français"},
        {4, "年度概览", "退出登录", "收入", "中文"},
        {2, "Jahresübersicht", "Abmelden", "Einnahmen", "Deutsch"},
        {0, "Jaaroverzicht", "Uitloggen", "Inkomsten", "Nederlands"},
    };
    for (const Case& c : cases) {
        click(window, item("pickerButton"));
        // The list lives in the window's overlay, above the shell.
        QQuickItem* row =
            tellura::ui::test::find_item(window->contentItem(), QStringLiteral("OptionRow%1").arg(c.index));
        ASSERT_NE(row, nullptr) << "the language list is open";
        click(window, row);
        EXPECT_EQ(chosen.last(), c.index);
        EXPECT_EQ(text_of("pageTitle"), QString::fromUtf8(c.title));
        EXPECT_EQ(text_in("signOutRow", "label"), QString::fromUtf8(c.sign_out));
        EXPECT_EQ(text_in("nav_inkomsten", "label"), QString::fromUtf8(c.entry));
        EXPECT_EQ(text_of("currentLanguage"), QString::fromUtf8(c.language_name));
        EXPECT_EQ(text_of("nameLine"), QStringLiteral("Mijn account")) << "stays Dutch in every language";
    }
    EXPECT_EQ(chosen.size(), 5);
}

TEST_F(AppShellTest, ComingSoonCardHeadingStaysTelluraWhileTheMessageFollowsTheLanguage)
{
    LanguageSwitch language(&engine);
    main_window.session()->set_page(QString());
    QQuickWindow* window = show_shell();
    ASSERT_TRUE(window);
    QQuickItem* card = item("ComingSoonPage");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->height(), 170);
    EXPECT_EQ(text_of("heading"), QStringLiteral("Tellura"));
    EXPECT_EQ(text_of("message"), QStringLiteral("Deze pagina komt binnenkort."));
    EXPECT_EQ(text_of("pageTitle"), QStringLiteral("Tellura"));
    ASSERT_TRUE(language.select(1).ok());
    EXPECT_EQ(text_of("message"), QStringLiteral("This page is coming soon."));
    EXPECT_EQ(text_of("heading"), QStringLiteral("Tellura"));
    ASSERT_TRUE(language.select(0).ok());
}

// Pictures to compare with the design by eye: the usual and the smallest window, Dutch and English, with the
// fallback icon and with a picture.
TEST_F(AppShellTest, Snapshots)
{
    LanguageSwitch language(&engine);
    main_window.session()->set_user_name(QStringLiteral("Annemarie de Vries"));
    QQuickWindow* window = show_shell();
    ASSERT_TRUE(window);
    // Every combination of size, language and avatar, each on another page.
    const QSize sizes[] = {{1200, 800}, {940, 600}};
    const char* pages[] = {"dashboard", "kosten", "profiel", "nieuw"};
    int shot = 0;
    for (const QSize size : sizes) {
        for (const int index : {0, 1}) {
            for (const bool avatar : {false, true}) {
                ASSERT_TRUE(language.select(index).ok());
                main_window.session()->set_language_index(index);
                main_window.session()->set_has_avatar(avatar);
                main_window.session()->set_avatar_image(avatar ? sample_avatar() : QImage());
                main_window.session()->set_page(QString::fromLatin1(pages[shot++ % 4]));
                window->resize(size);
                settle();
                EXPECT_EQ(window->size(), size);
                EXPECT_EQ(item(avatar ? "AvatarImage" : "AvatarFallbackIcon") != nullptr, true);
                EXPECT_EQ(item(avatar ? "AvatarFallbackIcon" : "AvatarImage"), nullptr);
                save(window, QStringLiteral("shell_%1x%2_%3%4")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(index == 0 ? "nl" : "en")
                                 .arg(avatar ? "_avatar" : ""));
            }
        }
    }

    // The language list open above its button, and the pointer over the vertical scroll bar of a long page.
    main_window.session()->set_page(QStringLiteral("dashboard"));
    window->resize(1200, 420);
    settle();
    click(window, item("pickerButton"));
    const QQuickItem* bar = item("verticalScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible()) << "the four sections are taller than the content area";
    save(window, QStringLiteral("shell_1200x420_en_language_list"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::mouseMove(window, bar->mapToScene(QPointF(7, 300)).toPoint());
    EXPECT_TRUE(bar->property("hovered").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->property("thickness").toReal() == 6; }))
        << "the hovered thumb widens to 6";
    save(window, QStringLiteral("shell_1200x420_en_scroll_bar_hovered"));
    ASSERT_TRUE(language.select(0).ok());
}

} // namespace
