#pragma once

#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <future>

class QSGTexture;

namespace tellura::ui {

// A picture of the program's own resources (the logo), drawn as an Image with `fillMode:
// Image.PreserveAspectFit`, centred and smooth would draw it: decoded once at the height of
// `decodedHeight` device-independent pixels (as Image's `sourceSize.height`), then fitted into the item.
// Image's first load makes Qt load every image-format plugin it has (milliseconds and more than a mebibyte
// at start-up, for formats the program never shows); a PNG of the program's own needs none of them.
class LogoImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // qrc: or file: only.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int decodedHeight READ decodedHeight WRITE setDecodedHeight NOTIFY decodedHeightChanged)

public:
    explicit LogoImage(QQuickItem* parent = nullptr);
    ~LogoImage() override;

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    int decodedHeight() const { return decoded_height_; }
    void setDecodedHeight(int height);

    // The decoded picture (null when the source cannot be read, and until the window has polished the item).
    QImage image() const { return image_; }

signals:
    void sourceChanged();
    void decodedHeightChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void releaseResources() override;
    void updatePolish() override;

private:
    void reload();
    // Shows what image_ now holds.
    void settle();

    QUrl source_;
    int decoded_height_ = 0;
    QImage image_;
    // The picture being decoded, until the next polish takes it.
    std::future<QImage> decoding_;
    bool image_changed_ = true;
};

} // namespace tellura::ui
