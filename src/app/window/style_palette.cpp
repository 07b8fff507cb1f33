/*
 * Derives the accent colours and the light or dark look from three inputs: the scheme Qt reports,
 * the lightness of the application's palette and the accent source. refresh() gathers them, lets
 * style::palette_colors decide, and stores and announces the result if it differs. Construction, a
 * new accent source and the filtered theme and palette events all end in refresh().
 */
#include "app/window/style_palette.hpp"

#include "core/platform/accent_color.hpp"
#include "core/style/palette_colors.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>
#include <QtGlobal>

namespace tellura::app {

namespace {

QColor to_qcolor(const Rgba& c)
{
    return QColor(c.r, c.g, c.b, c.a);
}

QGuiApplication* gui_application()
{
    // Null without an application, and also when the application is a plain QCoreApplication,
    // which has no palette or style hints to ask.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

StylePalette::ColorScheme reported_scheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (gui_application() != nullptr) {
        switch (QGuiApplication::styleHints()->colorScheme()) {
        case Qt::ColorScheme::Dark:
            return StylePalette::ColorScheme::Dark;
        case Qt::ColorScheme::Light:
            return StylePalette::ColorScheme::Light;
        // An unknown scheme ends as None, as on an older Qt.
        default:
            break;
        }
    }
#endif
    // This Qt does not pass the desktop's scheme on.
    return StylePalette::ColorScheme::None;
}

// The window's own look: the palette that its controls are drawn with.
bool window_palette_is_dark()
{
    // Lightness runs from 0 to 255, so 128 splits it in half: a window grey of 32 counts as dark,
    // one of 240 as light. Without a GUI application the answer is false.
    return gui_application() != nullptr &&
           QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

style::ColorScheme to_core(StylePalette::ColorScheme scheme)
{
    switch (scheme) {
    case StylePalette::ColorScheme::Dark:
        return style::ColorScheme::Dark;
    case StylePalette::ColorScheme::Light:
        return style::ColorScheme::Light;
    case StylePalette::ColorScheme::None:
        break;
    }
    return style::ColorScheme::None;
}

} // namespace

StylePalette::StylePalette(QObject* parent, AccentSource accent_source)
    : QObject(parent)
    , accent_source_(accent_source ? std::move(accent_source) : AccentSource(&platform::desktop_accent_color))
{
    // Theme and palette changes reach the application object and every window; watching the application
    // sees them all.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    refresh();
}

void StylePalette::set_accent_source(AccentSource accent_source)
{
    // An empty function would throw when refresh() calls it, so it is replaced by the desktop's
    // source.
    accent_source_ = accent_source ? std::move(accent_source) : AccentSource(&platform::desktop_accent_color);
    refresh();
}

void StylePalette::refresh()
{
    const ColorScheme scheme = reported_scheme();
    const style::PaletteColors colors =
        style::palette_colors(to_core(scheme), window_palette_is_dark(), accent_source_());
    const QColor accent = to_qcolor(colors.accent_color);
    const QColor accent_alt = to_qcolor(colors.accent_color_alt);
    const QColor on_accent = to_qcolor(colors.on_accent_color);
    if (scheme == color_scheme_ && colors.dark_color_scheme == dark_ && accent == accent_ &&
        accent_alt == accent_alt_ && on_accent == on_accent_)
        return;
    // All five values are stored before the signal, so a handler that reads several properties
    // never sees old and new ones mixed.
    color_scheme_ = scheme;
    dark_ = colors.dark_color_scheme;
    accent_ = accent;
    accent_alt_ = accent_alt;
    on_accent_ = on_accent;
    emit changed();
}

bool StylePalette::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ThemeChange:
    case QEvent::ApplicationPaletteChange:
        refresh();
        break;
    default:
        break;
    }
    // The event is only observed: the base filter returns false, so it still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace tellura::app
