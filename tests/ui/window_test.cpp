/*
 * Tests the real window from both of its sides: state set on the MainWindow object must show up in
 * the loaded QML, and signals or clicks in the QML must come back as callbacks or changed flags.
 * The fixture exposes its MainWindow to the engine before a test runs, so a test may set state
 * before or after load_window(), but slot_item() needs a loaded root. Screens and dialogs sit in
 * named slots whose content follows the session's screen name and the dialogs' flags, and the
 * tests read those slots straight after a change. Only tests that grab pixels or click show the
 * window and wait until it is exposed.
 */
#include "window_fixture.hpp"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

using tellura::app::MainWindow;

namespace {

// The slots of which at most one may be filled at a time. The dialogs' slots are left out because
// they fill independently of the screen. A slot missing from this list is not checked for staying
// empty.
const char* const screen_slots[] = {"login_slot", "twofactor_slot", "shell_slot"};

} // namespace

TEST_F(WindowFixture, OpensAt1200By800WithItsFixedSettings)
{
    QQuickWindow* window = load_window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), QStringLiteral("Tellura"));
    EXPECT_EQ(window->size(), QSize(1200, 800));
    EXPECT_EQ(window->minimumSize(), QSize(940, 600));
    // (1 << 24) - 1 is 16777215, the size Qt gives a window on which no maximum was set.
    EXPECT_EQ(window->maximumSize(), QSize((1 << 24) - 1, (1 << 24) - 1)) << "no maximum size";
    EXPECT_EQ(window->property("font").value<QFont>().family(), QStringLiteral("Inter"));
    // The application's own font comes from apply_window_look() in main(), not from the window
    // loaded here.
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Inter"));
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    EXPECT_FALSE(window->isVisible()) << "start-up shows it once the handlers are in place";
}

TEST_F(WindowFixture, DrawsTheBackgroundGradientWhereNoScreenCoversIt)
{
    // A value that names no screen leaves the window's own background uncovered.
    main_window.session()->set_screen(QStringLiteral("none"));
    QQuickWindow* window = load_window();
    ASSERT_TRUE(window);
    window->show();
    // Grabbing needs a window that the platform has exposed; show() alone only asks for that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage frame = window->grabWindow();
    // Also establishes that one pixel is one unit, so that row 799 below really is the last row of
    // the picture.
    ASSERT_EQ(frame.size(), QSize(1200, 800));

    // Allows each channel to be off by 2, for the rounding in a drawn gradient: 0xf8 is 248, so
    // 246 to 250 pass. The two end colours differ by at least 6 in every channel, so neither can
    // pass for the other.
    const auto near = [](QColor actual, QColor expected) {
        return std::abs(actual.red() - expected.red()) <= 2 &&
               std::abs(actual.green() - expected.green()) <= 2 &&
               std::abs(actual.blue() - expected.blue()) <= 2;
    };
    // The first and last rows are sampled at mid-width, where the vertical gradient has its end
    // colours.
    EXPECT_TRUE(near(frame.pixelColor(600, 0), QColor(0xf8, 0xfa, 0xfc)))
        << frame.pixelColor(600, 0).name().toStdString();
    EXPECT_TRUE(near(frame.pixelColor(600, 799), QColor(0xed, 0xf1, 0xf6)))
        << frame.pixelColor(600, 799).name().toStdString();

    // For a look at the window: TELLURA_SCREENSHOT=/tmp/window.png
    if (const QString path = qEnvironmentVariable("TELLURA_SCREENSHOT"); !path.isEmpty())
        frame.save(path);
}

TEST_F(WindowFixture, ShowsExactlyTheScreenThatScreenNames)
{
    load_window();
    ASSERT_TRUE(root);
    struct Case {
        QString screen;
        const char* shown; // the slot holding a screen, or nullptr for the background alone
        const char* component;
    };
    // Names match exactly: a capital, a trailing space or an empty name shows no screen at all,
    // not a default one. The same window runs through the cases in turn, so each step also checks
    // that the previous screen has left its slot.
    const Case cases[] = {
        {QStringLiteral("login"), "login_slot", "LoginScreen"},
        {QStringLiteral("twofactor"), "twofactor_slot", "TwoFactorScreen"},
        {QStringLiteral("dashboard"), "shell_slot", "AppShell"},
        {QStringLiteral("Login"), nullptr, nullptr},
        {QStringLiteral("dashboard "), nullptr, nullptr},
        {QString(), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The slots are read right after this call with no waiting, so the switch has to be
        // complete when the setter returns.
        main_window.session()->set_screen(c.screen);
        for (const char* slot : screen_slots) {
            QQuickItem* item = slot_item(slot);
            // With a null shown this is false for every slot, which is how the background-only
            // cases demand that all three are empty.
            const bool expected = c.shown && qstrcmp(slot, c.shown) == 0;
            EXPECT_EQ(item != nullptr, expected) << "screen \"" << c.screen.toStdString() << "\", " << slot;
            // The name is compared only where an item was expected, so a wrongly filled slot is
            // reported once, by the check above.
            if (item && expected) {
                EXPECT_EQ(item->objectName(), QString::fromLatin1(c.component));
            }
        }
    }
}

TEST_F(WindowFixture, AScreenShownAgainIsANewInstance)
{
    load_window();
    ASSERT_TRUE(root);
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion; a
    // plain pointer would be left dangling.
    QPointer<QQuickItem> first = slot_item("login_slot");
    ASSERT_TRUE(first);
    main_window.session()->set_screen(QStringLiteral("twofactor"));
    main_window.session()->set_screen(QStringLiteral("login"));
    // A Loader drops its item with deleteLater(), which normally takes effect once control is back
    // in the event loop. No loop runs here, so the pending deletions are carried out by hand;
    // without this line the old screen would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the old sign-in screen is destroyed";
    EXPECT_TRUE(slot_item("login_slot"));
}

TEST_F(WindowFixture, ShowsEachDialogWhileItsFlagIsSetAboveAnyScreen)
{
    load_window();
    ASSERT_TRUE(root);
    EXPECT_FALSE(slot_item("transaction_dialog_slot"));
    EXPECT_FALSE(slot_item("savings_goal_dialog_slot"));
    EXPECT_FALSE(slot_item("savings_transfer_dialog_slot"));

    // Two dialogs are opened together to show that the flags do not exclude one another, while the
    // goal dialog between them has to stay closed.
    main_window.entry()->set_transaction_dialog_open(true);
    main_window.savings_dialogs()->set_savings_transfer_dialog_open(true);
    // No line here sets a screen, so this also shows that a new session starts at login and that
    // opening dialogs does not empty the screen's slot.
    ASSERT_TRUE(slot_item("login_slot"));
    ASSERT_TRUE(slot_item("transaction_dialog_slot"));
    EXPECT_EQ(slot_item("transaction_dialog_slot")->objectName(), QStringLiteral("TransactionDialog"));
    EXPECT_FALSE(slot_item("savings_goal_dialog_slot"));
    ASSERT_TRUE(slot_item("savings_transfer_dialog_slot"));

    main_window.savings_dialogs()->set_savings_goal_dialog_open(true);
    EXPECT_EQ(slot_item("savings_goal_dialog_slot")->objectName(), QStringLiteral("SavingsGoalDialog"));
    main_window.savings_dialogs()->set_savings_goal_dialog_open(false);
    EXPECT_FALSE(slot_item("savings_goal_dialog_slot"));
}

// The screens and dialogs report their requests; the router hands each to the window's callback, also for an
// instance shown again, which gets its inputs afresh.
TEST_F(WindowFixture, TheRouterHandsEachRequestOfAScreenOrDialogToTheWindow)
{
    // Every callback writes a line here, so one list comparison checks which callback ran, with
    // which arguments, how often and in what order.
    QStringList heard;
    main_window.on_request_login([&](const QString& user, const QString& password) {
        heard << QStringLiteral("login %1 %2").arg(user, password);
    });
    main_window.on_verify_two_factor_code(
        [&](const QString& code) { heard << QStringLiteral("code ") + code; });
    main_window.on_save_transaction([&] { heard << QStringLiteral("save entry"); });
    main_window.on_delete_transaction([&] { heard << QStringLiteral("delete entry"); });
    main_window.on_save_savings_goal([&] { heard << QStringLiteral("save goal"); });
    main_window.on_submit_savings_transfer([&] { heard << QStringLiteral("transfer"); });
    auto* session = main_window.session();
    auto* entry = main_window.entry();
    auto* savings = main_window.savings_dialogs();
    // One row per slot: show fills or empties it, request plays the item's signals, and expected
    // is what the callbacks must have written after that.
    struct Case {
        const char* slot;
        std::function<void(bool)> show;
        std::function<void(QObject*)> request;
        QStringList expected;
    };
    // Makes a function that raises the named signal, without arguments, on the item it gets.
    // invokeMethod finds the signal by name at run time and returns false when there is none, so a
    // signal renamed in QML fails here instead of passing unnoticed.
    const auto emit_signal = [](const char* name) {
        return [name](QObject* item) { EXPECT_TRUE(QMetaObject::invokeMethod(item, name)) << name; };
    };
    const Case cases[] = {
        {"login_slot",
         [&](bool shown) { session->set_screen(shown ? QStringLiteral("login") : QStringLiteral("none")); },
         [](QObject* item) {
             // The two strings must arrive in this order: swapped arguments would give "login
             // secret ann".
             EXPECT_TRUE(QMetaObject::invokeMethod(item, "login_requested",
                                                   Q_ARG(QString, QStringLiteral("ann")),
                                                   Q_ARG(QString, QStringLiteral("secret"))));
         },
         {QStringLiteral("login ann secret")}},
        {"twofactor_slot",
         [&](bool shown) {
             session->set_screen(shown ? QStringLiteral("twofactor") : QStringLiteral("none"));
         },
         [](QObject* item) {
             EXPECT_TRUE(
                 QMetaObject::invokeMethod(item, "code_submitted", Q_ARG(QString, QStringLiteral("123456"))));
         },
         {QStringLiteral("code 123456")}},
        {"transaction_dialog_slot",
         [&](bool shown) { entry->set_transaction_dialog_open(shown); },
         [&](QObject* item) {
             // Two requests from one dialog, so the row also checks that saving and deleting reach
             // different callbacks.
             emit_signal("submit_requested")(item);
             emit_signal("delete_requested")(item);
         },
         {QStringLiteral("save entry"), QStringLiteral("delete entry")}},
        {"savings_goal_dialog_slot",
         [&](bool shown) { savings->set_savings_goal_dialog_open(shown); },
         emit_signal("submit_requested"),
         {QStringLiteral("save goal")}},
        {"savings_transfer_dialog_slot",
         [&](bool shown) { savings->set_savings_transfer_dialog_open(shown); },
         emit_signal("submit_requested"),
         {QStringLiteral("transfer")}},
    };
    load_window();
    ASSERT_TRUE(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Hiding empties the slot, so the second round meets a new instance. A connection made
        // only to the first one would leave the list empty in round two.
        for (int round = 0; round < 2; ++round) {
            c.show(true);
            QObject* item = slot_item(c.slot);
            ASSERT_TRUE(item);
            // Drops what the earlier round wrote, and anything said while the item was being
            // shown, so only the request itself is compared.
            heard.clear();
            c.request(item);
            EXPECT_EQ(heard, c.expected);
            c.show(false);
            EXPECT_FALSE(slot_item(c.slot));
        }
    }
}

// The window's parts that QML sees as singletons (the double-click guard, the style palette) are those of the
// engine's window, also in an engine that made a window of its own on being asked for such a part first.
TEST_F(WindowFixture, TheWindowsSingletonsAreThePartsOfTheEnginesWindow)
{
    // Pairs a singleton's QML name with the MainWindow property and the C++ getter that must lead
    // to the same object.
    struct Part {
        const char* singleton;
        const char* window_property;
        QObject* (*of)(tellura::app::MainWindow&);
    };
    const Part parts[] = {
        {"SurfacePressGuard", "surfaces",
         [](tellura::app::MainWindow& w) -> QObject* { return w.surfaces(); }},
        {"StylePalette", "style_palette",
         [](tellura::app::MainWindow& w) -> QObject* { return w.style_palette(); }},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.singleton);
        // Has the given engine evaluate both ways to the part and returns the two pointers, or two
        // nulls when the QML fails to load. The singleton is read before MainWindow is mentioned;
        // that order is what makes the second engine below meet the part first.
        const auto seen = [&part](QQmlEngine& qml_engine) {
            QQmlComponent component(&qml_engine);
            // For the first row the handler becomes "singleton = SurfacePressGuard; of_window =
            // MainWindow.surfaces".
            component.setData(
                QStringLiteral("import QtQml\nimport Tellura.App\nQtObject {\n"
                               "property QtObject singleton\nproperty QtObject of_window\n"
                               "Component.onCompleted: { singleton = %1; of_window = MainWindow.%2 }\n"
                               "}\n")
                    .arg(QLatin1String(part.singleton), QLatin1String(part.window_property))
                    .toUtf8(),
                QUrl());
            std::unique_ptr<QObject> object(component.create());
            EXPECT_TRUE(object) << component.errorString().toStdString();
            return object ? std::pair(object->property("singleton").value<QObject*>(),
                                      object->property("of_window").value<QObject*>())
                          : std::pair<QObject*, QObject*>();
        };
        const auto [singleton, of_window] = seen(engine);
        // Compares addresses: an equal but separate object would hold state that the window never
        // sees.
        EXPECT_EQ(singleton, part.of(main_window));
        EXPECT_EQ(of_window, part.of(main_window));

        // An engine asked for the part first makes a window of its own.
        QQmlEngine other;
        // Lets this engine find the Tellura.App module in the resources. It is never given the
        // fixture's window, unlike the fixture's engine.
        other.addImportPath(QStringLiteral("qrc:/qt/qml"));
        const auto [other_singleton, other_of_window] = seen(other);
        // Has to stop the test on null: a null would differ from the fixture's part and equal
        // another null, so both checks below would pass for nothing.
        ASSERT_NE(other_singleton, nullptr);
        EXPECT_NE(other_singleton, part.of(main_window));
        EXPECT_EQ(other_singleton, other_of_window);
    }
}

TEST_F(WindowFixture, ABackdropClickClosesOnlyTheTopmostDialog)
{
    QQuickWindow* window = load_window();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // With both dialogs open their backdrops overlap at the clicked corner, so a click that passed
    // through the upper one would close both.
    main_window.entry()->set_transaction_dialog_open(true);
    main_window.savings_dialogs()->set_savings_transfer_dialog_open(true);

    // A corner of the window: the middle belongs to the dialogs' cards, which swallow clicks.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(main_window.savings_dialogs()->savings_transfer_dialog_open());
    EXPECT_TRUE(main_window.entry()->transaction_dialog_open());

    // The same point again: with the transfer dialog gone, the transaction dialog is now the
    // topmost and takes the click.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(main_window.entry()->transaction_dialog_open());
}

TEST_F(WindowFixture, PagesReadNestedRowsAsValues)
{
    tellura::app::CalendarWeekData week;
    for (int day = 1; day <= 7; ++day) {
        tellura::app::CalendarDayData cell;
        cell.day_text = QString::number(day);
        // True for day 3 alone, so the filter in the page finds exactly one day and its text has
        // to be "3".
        cell.is_today = day == 3;
        week.days.append(cell);
    }
    tellura::app::ReceiptGroupData group;
    for (int card = 0; card < 3; ++card) {
        tellura::app::ReceiptCardData data;
        data.title_text = QStringLiteral("Bonnetje %1").arg(card);
        // 2^40 does not fit 32 bits: cut down to an int, the third card's id would come out as 2.
        // A QML real holds whole numbers up to 2^53 exactly, so it carries the id unharmed.
        data.transaction_id = (qint64(1) << 40) + card;
        group.cards.append(data);
    }
    main_window.calendar()->set_calendar_days({week});
    main_window.receipts()->set_receipt_groups({group});

    QQmlComponent component(&engine);
    // The delegates use filter(), indexing and plain member names on the nested rows, which works
    // only if these arrive as JavaScript arrays of values and not as opaque objects.
    component.setData(R"(
        import QtQuick
        import Tellura.App
        Item {
            property string today
            property real last_receipt_id
            Repeater {
                model: MainWindow.calendar.calendar_days
                delegate: Item {
                    required property var days
                    Component.onCompleted: parent.today = days.filter(day => day.is_today)[0].day_text
                }
            }
            Repeater {
                model: MainWindow.receipts.receipt_groups
                delegate: Item {
                    required property var cards
                    Component.onCompleted: parent.last_receipt_id = cards[2].transaction_id
                }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> page(component.create());
    ASSERT_TRUE(page) << component.errorString().toStdString();
    EXPECT_EQ(page->property("today").toString(), QStringLiteral("3"));
    // Card 2 is the last of three, so the expected id is 1099511627776 + 2 = 1099511627778.
    EXPECT_EQ(page->property("last_receipt_id").toLongLong(), (qint64(1) << 40) + 2);
}
