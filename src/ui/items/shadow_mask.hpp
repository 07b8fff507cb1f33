#pragma once

#include <QImage>
#include <QSize>

namespace tellura::ui {

// Room the blurred edge needs around the shape: three standard deviations of the Gaussian, so the cut-off
// tail is below one percent of the colour and never shows as a hard edge.
int shadow_padding(qreal blur);

// The alpha mask (Format_Alpha8) of a rounded rectangle of `size` with corner `radius`, blurred the way a CSS
// box shadow blurs (a Gaussian whose standard deviation is half the blur radius) and padded by
// shadow_padding(blur) on every side. All lengths are device pixels. Results are cached: many cards share a
// shape, and an animated blur revisits the same few values.
QImage blurred_rounded_rect_mask(QSize size, qreal radius, qreal blur);

// The mask painted in `color` (Format_ARGB32_Premultiplied): every pixel takes the colour with the colour's
// own alpha scaled by the mask's coverage.
QImage colorize_mask(const QImage& mask, const QColor& color);

// In-place Gaussian blur of an Alpha8 image, approximated by three box blurs per axis; pixels outside the
// image count as transparent.
void gaussian_blur_alpha8(QImage& image, qreal sigma);

} // namespace tellura::ui
