#include "ui/quick_scene.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItemGrabResult>
#include <QStyleHints>
#include <QTest>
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
        delete created;
        return;
    }
    window_ = std::make_unique<QQuickWindow>();
    window_->setColor(background);
    window_->resize(static_cast<int>(root_->width()), static_cast<int>(root_->height()));
    root_->setParentItem(window_->contentItem());
    root_->setParent(window_.get());
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        errors_ = QStringLiteral("the window was never exposed");
    }
}

QuickScene::~QuickScene()
{
    window_.reset();
}

QImage QuickScene::render()
{
    if (window_ == nullptr) {
        return {};
    }
    // Behaviours of the items (the glow eases over 140 ms) finish well within this.
    QTest::qWait(250);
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
    if (!QTest::qWaitFor([&ready] { return ready; }, 5000)) {
        return {};
    }
    QImage image = grab->image().convertToFormat(QImage::Format_ARGB32);
    // The grab is as many device pixels wide as the item; say so, for rgba_at.
    image.setDevicePixelRatio(image.width() / root_->width());
    return image;
}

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
    const int px = std::clamp(static_cast<int>((x + 0.5) * ratio), 0, image.width() - 1);
    const int py = std::clamp(static_cast<int>((y + 0.5) * ratio), 0, image.height() - 1);
    return image.pixel(px, py);
}

QColor unpremultiplied(const QImage& image, qreal x, qreal y)
{
    return QColor::fromRgba(rgba_at(image, x, y));
}

bool channels_near(const QColor& actual, const QColor& expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

void wait_past_double_click()
{
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
}

} // namespace tellura::ui::test
