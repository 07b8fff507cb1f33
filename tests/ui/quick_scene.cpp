/*
 * Builds small QML scenes in a real window and gives tests the means to find items, wait for
 * drawing and read colours. A scene is compiled, shown and then rendered to an image, whose stored
 * pixel ratio lets rgba_at translate scene coordinates into pixels. Rendering and snapshots both
 * go through wait_for_frame first, so that pending events, layout and drawing are done before
 * pixels are read. Failures are reported as values: an error text, a null image or false.
 */
#include "ui/quick_scene.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItemGrabResult>
#include <QStyleHints>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <algorithm>
#include <cstdlib>

namespace tellura::ui::test {

QuickScene::QuickScene(const QString& qml, const QColor& background)
    : background_(background)
{
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine_);
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Layouts\nimport Tellura\n").toUtf8() +
                          qml.toUtf8(),
                      QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
    QObject* created = component.create();
    if (created == nullptr) {
        errors_ = component.errorString();
        return;
    }
    root_ = qobject_cast<QQuickItem*>(created);
    if (root_ == nullptr) {
        errors_ = QStringLiteral("the scene's root is not an Item");
        // Nothing owns the object yet, so it has to be deleted here.
        delete created;
        return;
    }
    window_ = std::make_unique<QQuickWindow>();
    window_->setColor(background);
    // The window takes its size from the scene's root, so the QML must give the root a width and
    // height.
    window_->resize(static_cast<int>(root_->width()), static_cast<int>(root_->height()));
    // Two different parents: the parent item puts the root on screen, the QObject parent makes the
    // window delete it.
    root_->setParentItem(window_->contentItem());
    root_->setParent(window_.get());
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        errors_ = QStringLiteral("the window was never exposed");
    }
}

QuickScene::~QuickScene()
{
    // The window takes the scene's items with it, and this happens while engine_ is still alive.
    window_.reset();
}

QImage QuickScene::render()
{
    if (window_ == nullptr) {
        return {};
    }
    if (!wait_for_frame(window_.get()))
        return {};
    if (background_.alpha() == 255) {
        QImage image = window_->grabWindow().convertToFormat(QImage::Format_ARGB32);
        image.setDevicePixelRatio(window_->effectiveDevicePixelRatio());
        return image;
    }
    // The offscreen backing store has no alpha channel; an item grab renders into a transparent layer.
    const QSharedPointer<QQuickItemGrabResult> grab = root_->grabToImage();
    if (grab.isNull()) {
        return {};
    }
    bool ready = false;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
    // The grab finishes asynchronously; the wait runs the event loop that delivers its ready
    // signal.
    if (!QTest::qWaitFor([&ready] { return ready; }, 5000)) {
        return {};
    }
    QImage image = grab->image().convertToFormat(QImage::Format_ARGB32);
    // The grab is as many device pixels wide as the item; say so, for rgba_at.
    image.setDevicePixelRatio(image.width() / root_->width());
    return image;
}

// Depth first, and the first match wins; the root itself is not compared. The visual tree is
// searched before findChild, which also reaches items that have a QObject parent but no place in
// that tree.
QQuickItem* find_item(QQuickItem* root, const QString& object_name)
{
    if (root == nullptr) {
        return nullptr;
    }
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == object_name) {
            return child;
        }
        if (QQuickItem* found = find_item(child, object_name)) {
            return found;
        }
    }
    return root->findChild<QQuickItem*>(object_name);
}

QRgb rgba_at(const QImage& image, qreal x, qreal y)
{
    const qreal ratio = image.devicePixelRatio();
    // Aims at the middle of the scene pixel: x = 10 at a ratio of 2 reads pixel 21. Positions
    // outside the image read its nearest edge.
    const int px = std::clamp(static_cast<int>((x + 0.5) * ratio), 0, image.width() - 1);
    const int py = std::clamp(static_cast<int>((y + 0.5) * ratio), 0, image.height() - 1);
    return image.pixel(px, py);
}

QColor unpremultiplied(const QImage& image, qreal x, qreal y)
{
    // fromRgba keeps the alpha, which QColor's constructor from a QRgb would drop.
    return QColor::fromRgba(rgba_at(image, x, y));
}

// Alpha is left out; wait_for_colour compares it separately. The tolerance is inclusive: 100 and
// 103 match at 3.
bool channels_near(const QColor& actual, const QColor& expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

void wait_past_double_click()
{
    // Two clicks within this interval would count as a double click; 20 ms are added as a margin.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
}

bool wait_for_frame(QQuickWindow* window, int timeout_ms)
{
    // One deadline covers both waits: if the frame takes 300 of 1000 ms, the polish gets the
    // remaining 700.
    const QDeadlineTimer deadline(timeout_ms);
    QCoreApplication::sendPostedEvents();
    // Deferred deletes have to be asked for by type, or items released with deleteLater could
    // still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A missing or unexposed window draws no frame, so waiting for one would only run into the
    // timeout.
    if (window == nullptr || !window->isExposed())
        return true;
    bool drawn = false;
    const QMetaObject::Connection connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    // Asks for a frame even when nothing changed; the connection is made before it so that the
    // signal is not missed.
    window->update();
    const bool swapped = QTest::qWaitFor([&drawn] { return drawn; }, int(deadline.remainingTime()));
    // The lambda refers to the local drawn, so it must not stay connected after the return.
    QObject::disconnect(connection);
    // A layout placed in that frame may have asked for another polish.
    return swapped && QQuickTest::qWaitForPolish(window, int(deadline.remainingTime()));
}

bool wait_for_colour(const QObject* object, const char* property, const QColor& expected, int tolerance,
                     int timeout_ms)
{
    return object != nullptr && QTest::qWaitFor(
                                    [&] {
                                        const QColor now = object->property(property).value<QColor>();
                                        return channels_near(now, expected, tolerance) &&
                                               std::abs(now.alpha() - expected.alpha()) <= tolerance;
                                    },
                                    timeout_ms);
}

QImage snapshot(QQuickWindow* window, const QString& name)
{
    if (!wait_for_frame(window))
        return {};
    QImage image = window->grabWindow().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(window->effectiveDevicePixelRatio());
    const QString folder = qEnvironmentVariable("TELLURA_SNAPSHOT_DIR");
    // Without the folder variable or a name, the image is just returned. A failed save warns and
    // still returns it, though a live QtWarningLog will record that warning.
    if (!folder.isEmpty() && !name.isEmpty() && !image.isNull()) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        if (!QDir().mkpath(folder) || !image.save(path))
            qWarning("cannot keep the snapshot %s", qPrintable(path));
    }
    return image;
}

} // namespace tellura::ui::test
