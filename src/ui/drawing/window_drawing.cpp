#include "ui/drawing/window_drawing.hpp"

#include <QByteArray>
#include <QQuickWindow>
#include <QtGlobal>

namespace tellura::ui {

namespace {

void set_unless_set(const char* name, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

} // namespace

void prepare_window_drawing()
{
    // Qt reads these when it makes the window's surface and its first renderer.
    set_unless_set("QSG_NO_DEPTH_BUFFER", QByteArrayLiteral("1"));
    set_unless_set("QSG_NO_STENCIL_BUFFER", QByteArrayLiteral("1"));
    set_unless_set("QT_QPA_UPDATE_IDLE_TIME", QByteArrayLiteral("0"));
    qputenv("QT_QUICK_CONTROLS_STYLE", QByteArrayLiteral("Basic"));
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

} // namespace tellura::ui
