#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace tellura::ui {

// Room the blurred edge needs around the shape: three standard deviations of the Gaussian, so the cut-off
// tail is below one percent of the colour and never shows as a hard edge.
int shadow_padding(qreal blur);

// The alpha mask (Format_Alpha8) of a rounded rectangle of `size` with corner `radius`, blurred the way a CSS
// box shadow blurs (a Gaussian whose standard deviation is half the blur radius) and padded by
// shadow_padding(blur) on every side. All lengths are device pixels. Its cost grows with the size: shadows
// of items go through shadow_slices().
QImage blurred_rounded_rect_mask(QSize size, qreal radius, qreal blur);

// A shadow's bitmap cut for drawing in nine slices. Away from the corners a blurred rounded rectangle does
// not change along an edge, so one small bitmap serves every size: the `corner` device pixels at each start
// (left, top) are drawn as they are, the single column and row after them are stretched to the shape's size
// and the rest (right, bottom) is drawn as it is. Along an axis where the shape is too small to have such a
// column the bitmap is the exact size and nothing is stretched.
struct ShadowSlices {
    QImage image; // Format_ARGB32_Premultiplied, in the shadow's colour
    QSize corner; // width of the left slices and height of the top slices
};

// The slices of the shadow of a `size` rounded rectangle (device pixels, like `radius` and `blur`): the
// image a full-size shadow would have (the shape padded by shadow_padding(blur) on every side), as a small
// bitmap shared by every shape of one (radius, blur, colour) that is large enough, built once and cached.
ShadowSlices shadow_slices(QSize size, qreal radius, qreal blur, const QColor& color);

// Starts painting the bitmap that shadow_slices() gives for these arguments on a thread of its own, unless it
// is cached or on its way; shadow_slices() then waits for it rather than painting it again. A shadow item
// asks for its bitmap as soon as its look is known, so that the blur is done while the rest of the window is
// still being built rather than in the middle of the first frame.
void prepare_shadow_slices(QSize size, qreal radius, qreal blur, const QColor& color);

// The mask painted in `color` (Format_ARGB32_Premultiplied): every pixel takes the colour with the colour's
// own alpha scaled by the mask's coverage.
QImage colorize_mask(const QImage& mask, const QColor& color);

// In-place Gaussian blur of an Alpha8 image, approximated by three box blurs per axis; pixels outside the
// image count as transparent.
void gaussian_blur_alpha8(QImage& image, qreal sigma);

} // namespace tellura::ui
