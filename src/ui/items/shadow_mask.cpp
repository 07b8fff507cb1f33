#include "ui/items/shadow_mask.hpp"

#include <QCache>
#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

namespace tellura::ui {
namespace {

// Widths of three successive box filters whose combination approximates a Gaussian of `sigma`
// (W. Jarosz, "Fast Image Convolutions"); each width is odd so the box stays centred.
std::array<int, 3> box_widths_for_gauss(double sigma)
{
    constexpr int n = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const double m_ideal =
        (12.0 * sigma * sigma - n * lower * lower - 4.0 * n * lower - 3.0 * n) / (-4.0 * lower - 4.0);
    const int m = static_cast<int>(std::lround(m_ideal));
    std::array<int, 3> widths{};
    for (int i = 0; i < n; ++i) {
        widths[static_cast<std::size_t>(i)] = i < m ? lower : upper;
    }
    return widths;
}

// One box pass along a line of `count` samples `stride` apart; samples outside the line are zero.
void box_line(const float* src, float* dst, int count, std::ptrdiff_t stride, int radius)
{
    const double scale = 1.0 / (2 * radius + 1);
    double sum = 0.0;
    for (int j = 0; j < std::min(radius, count); ++j) {
        sum += src[j * stride];
    }
    for (int i = 0; i < count; ++i) {
        const int entering = i + radius;
        if (entering < count) {
            sum += src[entering * stride];
        }
        const int leaving = i - radius - 1;
        if (leaving >= 0) {
            sum -= src[leaving * stride];
        }
        dst[i * stride] = static_cast<float>(sum * scale);
    }
}

void box_blur(std::vector<float>& pixels, std::vector<float>& scratch, int width, int height, int radius)
{
    if (radius <= 0) {
        return;
    }
    for (int y = 0; y < height; ++y) {
        const auto row = static_cast<std::ptrdiff_t>(y) * width;
        box_line(pixels.data() + row, scratch.data() + row, width, 1, radius);
    }
    for (int x = 0; x < width; ++x) {
        box_line(scratch.data() + x, pixels.data() + x, height, width, radius);
    }
}

// Sum of the radii of the three box passes: how far, in pixels, the blur carries a pixel's value.
int blur_reach(qreal sigma)
{
    if (!(sigma > 0)) {
        return 0;
    }
    int reach = 0;
    for (const int box : box_widths_for_gauss(sigma)) {
        reach += std::max(0, (box - 1) / 2);
    }
    return reach;
}

struct SliceCache {
    std::mutex lock;
    // Cost is the byte size of the bitmap; a card's slices take some tens of kilobytes.
    QCache<QString, ShadowSlices> entries{8 * 1024 * 1024};
    // Bitmaps being painted on threads of their own (prepare_shadow_slices); a finished one stays here, a
    // few of them for the whole run.
    QHash<QString, std::shared_future<ShadowSlices>> pending;
};

SliceCache& slice_cache()
{
    static SliceCache cache;
    return cache;
}

} // namespace

int shadow_padding(qreal blur)
{
    if (!(blur > 0)) {
        return 0;
    }
    return static_cast<int>(std::ceil(blur * 1.5)) + 1;
}

void gaussian_blur_alpha8(QImage& image, qreal sigma)
{
    if (image.format() != QImage::Format_Alpha8 || image.isNull() || !(sigma > 0)) {
        return;
    }
    const int width = image.width();
    const int height = image.height();
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<float> pixels(count);
    std::vector<float> scratch(count);
    for (int y = 0; y < height; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * width + x] = line[x];
        }
    }
    for (const int box : box_widths_for_gauss(sigma)) {
        box_blur(pixels, scratch, width, height, (box - 1) / 2);
    }
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const float value = pixels[static_cast<std::size_t>(y) * width + x];
            line[x] = static_cast<uchar>(std::clamp(std::lround(value), 0L, 255L));
        }
    }
}

QImage blurred_rounded_rect_mask(QSize size, qreal radius, qreal blur)
{
    if (size.isEmpty()) {
        return {};
    }
    blur = std::max<qreal>(blur, 0);
    radius = std::clamp<qreal>(radius, 0, std::min(size.width(), size.height()) / 2.0);
    const int pad = shadow_padding(blur);
    QImage shape(size.width() + 2 * pad, size.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(pad, pad, size.width(), size.height()), radius, radius);
    }
    QImage mask = shape.convertToFormat(QImage::Format_Alpha8);
    gaussian_blur_alpha8(mask, blur / 2.0);
    return mask;
}

namespace {

// What the slices of one shadow are made of, and the key they are cached under.
struct SliceRequest {
    QSize shape;
    qreal radius = 0;
    qreal blur = 0;
    QColor color;
    int corner = 0;
    int core = 0;
    QString key;
};

SliceRequest slice_request(QSize size, qreal radius, qreal blur, const QColor& color)
{
    SliceRequest request;
    request.blur = std::max<qreal>(blur, 0);
    request.radius = std::clamp<qreal>(radius, 0, std::min(size.width(), size.height()) / 2.0);
    request.color = color;
    const int pad = shadow_padding(request.blur);
    // A column is the same along the whole edge once the blur, reaching `reach` pixels either way, sees only
    // the straight part of the outline (the corner arc and its anti-aliased pixel left behind). The corner
    // slice ends one such column early, so that filtering next to the stretched column reads equal pixels.
    request.corner = pad + static_cast<int>(std::ceil(request.radius)) + 2 + blur_reach(request.blur / 2.0);
    request.core = 2 * (request.corner - pad) + 1;
    request.shape = QSize(std::min(size.width(), request.core), std::min(size.height(), request.core));
    request.key = QStringLiteral("%1x%2/%3/%4/%5")
                      .arg(request.shape.width())
                      .arg(request.shape.height())
                      .arg(request.radius, 0, 'g', 6)
                      .arg(request.blur, 0, 'g', 6)
                      .arg(color.rgba(), 8, 16, QLatin1Char('0'));
    return request;
}

// Paints the bitmap of `request` and keeps it in the cache.
ShadowSlices paint_slices(const SliceRequest& request)
{
    ShadowSlices slices;
    slices.image =
        colorize_mask(blurred_rounded_rect_mask(request.shape, request.radius, request.blur), request.color);
    SliceCache& cache = slice_cache();
    std::lock_guard guard(cache.lock);
    cache.entries.insert(request.key, new ShadowSlices(slices),
                         static_cast<qsizetype>(slices.image.sizeInBytes()));
    return slices;
}

} // namespace

void prepare_shadow_slices(QSize size, qreal radius, qreal blur, const QColor& color)
{
    if (size.isEmpty()) {
        return;
    }
    const SliceRequest request = slice_request(size, radius, blur, color);
    SliceCache& cache = slice_cache();
    std::lock_guard guard(cache.lock);
    if (cache.entries.contains(request.key) || cache.pending.contains(request.key)) {
        return;
    }
    cache.pending.insert(request.key,
                         std::async(std::launch::async, [request] { return paint_slices(request); }).share());
}

ShadowSlices shadow_slices(QSize size, qreal radius, qreal blur, const QColor& color)
{
    if (size.isEmpty()) {
        return {};
    }
    const SliceRequest request = slice_request(size, radius, blur, color);
    SliceCache& cache = slice_cache();
    ShadowSlices slices;
    std::optional<std::shared_future<ShadowSlices>> on_its_way;
    {
        std::lock_guard guard(cache.lock);
        if (const ShadowSlices* hit = cache.entries.object(request.key)) {
            slices = *hit;
        } else if (const auto found = cache.pending.constFind(request.key);
                   found != cache.pending.constEnd()) {
            on_its_way = *found;
        }
    }
    if (on_its_way) {
        slices = on_its_way->get();
    } else if (slices.image.isNull()) {
        slices = paint_slices(request);
    }
    // Along an axis that is not stretched, the middle pixel maps onto itself.
    const QSize image_size = slices.image.size();
    slices.corner = QSize(size.width() > request.core ? request.corner : image_size.width() / 2,
                          size.height() > request.core ? request.corner : image_size.height() / 2);
    return slices;
}

QImage colorize_mask(const QImage& mask, const QColor& color)
{
    if (mask.isNull() || mask.format() != QImage::Format_Alpha8) {
        return {};
    }
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgba = color.rgba();
    const int red = qRed(rgba);
    const int green = qGreen(rgba);
    const int blue = qBlue(rgba);
    const int alpha = qAlpha(rgba);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* src = mask.constScanLine(y);
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const int a = (alpha * src[x] + 127) / 255;
            dst[x] = qRgba((red * a + 127) / 255, (green * a + 127) / 255, (blue * a + 127) / 255, a);
        }
    }
    return out;
}

} // namespace tellura::ui
