// A language change in the running program: the texts that the core composed follow it on the page that
// shows them, also where the page loads nothing on a language change. Set TELLURA_SNAPSHOT_DIR to keep
// pictures.
#include "program_fixture.hpp"
#include "qt_warning_log.hpp"

#include <QDir>
#include <QStringList>

using tellura::testing::DemoData;

namespace {

class LanguageProgram : public ProgramFixture {
protected:
    // The texts of the row badges that the window shows, in tree order.
    QStringList shown_badges()
    {
        QStringList texts;
        collect_badges(quick_window()->contentItem(), texts);
        return texts;
    }

private:
    // A badge's label is the "label" beside the badge's "pill".
    static void collect_badges(QQuickItem* item, QStringList& texts)
    {
        if (!item->isVisible())
            return;
        const QQuickItem* badge = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
        if (item->objectName() == QLatin1String("label") && badge != nullptr &&
            tellura::ui::test::find_item(const_cast<QQuickItem*>(badge), QStringLiteral("pill")) != nullptr)
            texts << item->property("text").toString();
        for (QQuickItem* child : item->childItems())
            collect_badges(child, texts);
    }
};

// The dashboard's badges are the core's texts; a language change composes them again from the month the
// dashboard holds, without asking the service for anything.
TEST_F(LanguageProgram, TheDashboardBadgesFollowALanguageChangeWithoutARequest)
{
    tellura::ui::test::QtWarningLog warnings;
    start();
    window().request_login(QString::fromLatin1(DemoData::username), QString::fromLatin1(DemoData::password));
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    ASSERT_TRUE(wait_for([&] { return shown_badges().contains(QStringLiteral("Incasso")); }));
    window().change_language(3);
    ASSERT_TRUE(wait_for([&] { return shown_badges().contains(QStringLiteral("Prélèvement")); }));
    settle();

    fake().clear_requests();
    for (const auto& [language, debit] : {std::pair{1, "Direct debit"}, std::pair{0, "Incasso"},
                                          std::pair{4, "自动扣款"}, std::pair{2, "Lastschrift"}}) {
        window().change_language(language);
        QCoreApplication::processEvents();
        const QStringList badges = shown_badges();
        EXPECT_TRUE(badges.contains(QString::fromUtf8(debit))) << badges.join(", ").toStdString();
        EXPECT_FALSE(badges.contains(QStringLiteral("Prélèvement"))) << language;
        if (const QString dir = qEnvironmentVariable("TELLURA_SNAPSHOT_DIR");
            !dir.isEmpty() && QDir().mkpath(dir))
            quick_window()->grabWindow().save(
                QDir(dir).filePath(QStringLiteral("dashboard_after_language_%1.png").arg(language)));
    }
    settle();
    EXPECT_TRUE(fake().requests().empty()) << fake().requests().front().target;
    EXPECT_EQ(warnings.messages(), QStringList());
}

// The account page's banner stays up through a language change, written again in the new language.
TEST_F(LanguageProgram, TheProfileBannerFollowsALanguageChange)
{
    tellura::ui::test::QtWarningLog warnings;
    start();
    window().request_login(QString::fromLatin1(DemoData::username), QString::fromLatin1(DemoData::password));
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    session().set_page(QStringLiteral("profiel"));
    window().save_period_start_day(QStringLiteral("32"));
    const auto shown = [&] {
        QQuickItem* banner = item("ProfileMessageBanner");
        QQuickItem* text = banner ? tellura::ui::test::find_item(banner, QStringLiteral("text")) : nullptr;
        return banner && banner->isVisible() && text ? text->property("text").toString() : QString();
    };
    ASSERT_TRUE(wait_for([&] { return shown() == QStringLiteral("Kies een dag tussen 1 en 31."); }))
        << shown().toStdString();

    for (const auto& [language, line] :
         {std::pair{1, "Choose a day between 1 and 31."}, std::pair{4, "请选择 1 到 31 之间的某一天。"},
          std::pair{0, "Kies een dag tussen 1 en 31."}}) {
        window().change_language(language);
        ASSERT_TRUE(wait_for([&] { return shown() == QString::fromUtf8(line); })) << shown().toStdString();
        if (const QString dir = qEnvironmentVariable("TELLURA_SNAPSHOT_DIR");
            !dir.isEmpty() && QDir().mkpath(dir))
            quick_window()->grabWindow().save(
                QDir(dir).filePath(QStringLiteral("profile_banner_after_language_%1.png").arg(language)));
    }
    EXPECT_EQ(warnings.messages(), QStringList());
}

} // namespace
