#include "app/i18n/language_switch.hpp"
#include "app/selftest/console.hpp"
#include "app/selftest/modes.hpp"
#include "app/window/main_window.hpp"
#include "app/window/window_look.hpp"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QUrl>
#include <array>
#include <memory>
#include <string>

namespace tellura::selftest {
namespace {

// A main window as start-up makes one, created but never shown.
class HiddenWindow {
public:
    HiddenWindow()
        : window_(std::make_unique<app::MainWindow>(nullptr))
        , engine_(std::make_unique<QQmlApplicationEngine>())
    {
        window_->expose_to(*engine_);
        QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tellura/Main.qml")));
        QObject* root = component.create();
        if (root == nullptr) {
            error_ = "cannot create the window: " + component.errorString().trimmed().toStdString();
            return;
        }
        // The engine owns what it made and deletes it with itself.
        root->setParent(engine_.get());
    }

    ~HiddenWindow()
    {
        // The engine uses the window until it is gone.
        engine_.reset();
    }

    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;

    // Empty when the window was made.
    const std::string& error() const { return error_; }
    QQmlEngine* engine() const { return engine_.get(); }
    const app::MainWindow& window() const { return *window_; }

private:
    std::unique_ptr<app::MainWindow> window_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::string error_;
};

} // namespace

// Reads the two probe texts of a freshly made window under each carried translation, so a translation that
// failed to build or to load shows up as Dutch text where another language was asked for.
int run_i18n_selftest()
{
    app::apply_window_look();
    const HiddenWindow first;
    if (!first.error().empty()) {
        return creation_failure(first.error());
    }
    app::LanguageSwitch language(first.engine());

    for (const char* code : std::array{"nl", "en", "de", "fr", "zh"}) {
        const QString code_text = QString::fromLatin1(code);
        if (auto selected = language.select_code(code_text); !selected) {
            print_line(std::string("  ") + code + ": select FAIL: " + selected.error().toStdString());
            continue;
        }
        const HiddenWindow probe;
        if (!probe.error().empty()) {
            return creation_failure(probe.error());
        }
        const app::SessionState* session = probe.window().session();
        print_line(std::string("  ") + code + ": Inkomsten=\"" +
                   session->i18n_probe_income_text().toStdString() + "\"  KostToevoegen=\"" +
                   session->i18n_probe_average_text().toStdString() + "\"");
    }
    print_line("SELFTEST-I18N done");
    return 0;
}

} // namespace tellura::selftest
