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
    // Lets bindings, polish and pending animations settle, then renders the window; with a transparent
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
// not the second half of a double click.
void wait_past_double_click();

} // namespace tellura::ui::test
