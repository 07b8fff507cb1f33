#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

QT_BEGIN_NAMESPACE
class QInputDevice;
class QQmlEngine;
class QJSEngine;
QT_END_NAMESPACE

namespace tellura::app {

// The rule for whatever a click opens (a dialog, the language list, a selector's option list, the receipt
// picker): it takes no press of the double click that opened it. Such a surface appears under the pointer
// between the two clicks of a double click, and the second click would land on whatever control is there
// now: a dialog's delete button, its backdrop, an option. So for the platform's double-click interval after
// a surface appeared on a click, the window takes no press at all, on the surface and beside it alike; the
// release and the double-click event of such a press go with it. A press that began before the surface came
// ends as it began (its release reaches what it pressed), and keys, hover and the wheel pass untouched, so
// nothing looks different.
//
// A surface counts as opened on a click when a press came within the interval before it was reported; one
// that the program opens by itself (a test, a key) leaves the presses alone.
//
// The surfaces report themselves (`opened`), and so does a click that asks for a surface which only comes
// later (the entry dialog of a row waits for its entry): the press guard counts from either report.
//
// QML sees the window's guard as the singleton `SurfacePressGuard` (also as MainWindow.surfaces): there is
// one for the window and every surface, wherever it sits (a selector deep in a page), reports to that one,
// so no host has anything to choose and none hands it on.
class SurfacePressGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // No default parent: this Qt version builds a default-constructible singleton itself instead of asking
    // create().
    explicit SurfacePressGuard(QObject* parent);

    // The QML engine asks for its singleton here: the guard of the engine's MainWindow (defined with it).
    static SurfacePressGuard* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    // UI thread. Watches the presses of that window from now on.
    void watch(QWindow* window);

    // UI thread. A surface appears now, or a click has just asked for one.
    Q_INVOKABLE void opened();

    // Whether a press now would be held back.
    bool holding_back() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    // Whether to hold back this pointer event; keeps track of the presses it held back.
    bool hold_back(QEvent& event);
    bool begins(Clock::time_point now);

    // The watched windows (one in the program).
    QList<QPointer<QWindow>> windows_;
    std::optional<Clock::time_point> last_press_;
    struct Opening {
        Clock::time_point at;
        std::chrono::milliseconds interval; // the setting then
    };
    std::optional<Opening> opened_on_click_;
    // What was held back and has not ended yet: mouse buttons, and the other devices (touch, pen).
    Qt::MouseButtons held_back_buttons_;
    QSet<const QInputDevice*> held_back_devices_;
};

} // namespace tellura::app
