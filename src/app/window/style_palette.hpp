#pragma once

#include "core/format/color.hpp"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tellura::app {

// The window's style palette: the colours of selected text and the light or dark look of the scroll bars,
// after the colour scheme the window reports and the desktop's accent colour. It follows both by itself:
// whenever the application's theme or palette changes it reads them again, and only a real change is
// announced.
//
// QML sees the window's palette as the singleton `StylePalette` (also as MainWindow.style_palette): every
// text field of the window, however deep in a page or dialog, selects in the same colours, so no host has
// anything to choose and none hands it on.
class StylePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ColorScheme color_scheme READ color_scheme NOTIFY changed FINAL)
    Q_PROPERTY(bool dark_color_scheme READ dark_color_scheme NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent_color READ accent_color NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent_color_alt READ accent_color_alt NOTIFY changed FINAL)
    Q_PROPERTY(QColor on_accent_color READ on_accent_color NOTIFY changed FINAL)

public:
    enum class ColorScheme { None, Dark, Light };
    Q_ENUM(ColorScheme)

    using AccentSource = std::function<std::optional<Rgba>()>;

    // The accent comes from `accent_source`; by default the desktop's, through the platform layer.
    explicit StylePalette(QObject* parent, AccentSource accent_source = {});

    // The QML engine asks for its singleton here: the palette of the engine's MainWindow (defined with it).
    static StylePalette* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    ColorScheme color_scheme() const { return color_scheme_; }
    bool dark_color_scheme() const { return dark_; }
    QColor accent_color() const { return accent_; }
    QColor accent_color_alt() const { return accent_alt_; }
    QColor on_accent_color() const { return on_accent_; }

    // Replaces where the accent comes from and reads everything again.
    void set_accent_source(AccentSource accent_source);
    // Reads the scheme and the accent again; emits `changed` when a colour or the scheme differs.
    void refresh();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AccentSource accent_source_;
    ColorScheme color_scheme_ = ColorScheme::None;
    bool dark_ = false;
    QColor accent_;
    QColor accent_alt_;
    QColor on_accent_;
};

} // namespace tellura::app
