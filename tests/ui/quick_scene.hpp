#pragma once

// A window showing one QML snippet that imports the Tellura module, rendered on demand into a QImage.

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <memory>

namespace tellura::ui::test {

// The first item named `object_name` below `root` in the visual tree (where Repeater delegates live) or,
// failing that, among its QObject children.
QQuickItem* find_item(QQuickItem* root, const QString& object_name);

class QuickScene {
public:
    // `qml` is the body of a root Item (its imports are added); the window takes the root's size.
    explicit QuickScene(const QString& qml, const QColor& background = Qt::white);
    ~QuickScene();

    QQuickItem* root() const { return root_; }
    QString errors() const { return errors_; }
    template <typename T> T* find(const QString& object_name) const
    {
        return qobject_cast<T*>(find_item(root_, object_name));
    }
    // Lets bindings and polish catch up (see wait_for_frame), then renders the window; with a transparent
    // background only the root item is rendered, into an image that keeps the alpha channel.
    QImage render();

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* root_ = nullptr;
    QString errors_;
    QColor background_;
};

// The pixel under the logical point (x, y): the middle device pixel of it when the picture was rendered at a
// device pixel ratio above 1 (run the tests with QT_SCALE_FACTOR=2 to check high-density drawing).
QRgb rgba_at(const QImage& image, qreal x, qreal y);

// Channels of that pixel with its alpha taken out, so colours can be compared at any coverage.
QColor unpremultiplied(const QImage& image, qreal x, qreal y);

// Whether the red, green and blue channels differ by at most `tolerance` (anti-aliasing and blending move
// them a little); alpha is not compared.
bool channels_near(const QColor& actual, const QColor& expected, int tolerance);

// Waits out the platform's double-click interval, so that the next click on a row action is a new one and
// not the second half of a double click. (The interval itself is what is waited for here.)
void wait_past_double_click();

// The time-out of the waits below: generous, since it only bounds a failure.
inline constexpr int kSceneTimeoutMs = 10000;

// Waits until `window` has caught up with every change made so far: posted events and deferred deletions are
// handled, a frame has been drawn since (bindings, the layouts' polish, repeaters) and no polish is left.
// A window that is not shown only handles the events. False on time-out.
bool wait_for_frame(QQuickWindow* window, int timeout_ms = kSceneTimeoutMs);

// Waits until the colour `property` of `object` (fading there, perhaps) is within `tolerance` of `expected`
// in every channel, alpha included. False on time-out.
bool wait_for_colour(const QObject* object, const char* property, const QColor& expected, int tolerance = 1,
                     int timeout_ms = kSceneTimeoutMs);

// The whole window once it has caught up with every change (see wait_for_frame), as shown; when the
// environment names a folder in TELLURA_SNAPSHOT_DIR, the picture is also kept there as `name`.png, for a
// developer to look at (scripts/snapshots.sh). A null image on time-out.
QImage snapshot(QQuickWindow* window, const QString& name);

} // namespace tellura::ui::test
