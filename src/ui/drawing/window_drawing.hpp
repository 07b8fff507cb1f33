#pragma once

namespace tellura::ui {

// How Qt Quick draws the program's window, beyond the choice of renderer: settings that make a frame cheaper
// where only the CPU rasterises, and that change no pixel of what the software adaptation draws.
//
// - Text is drawn from the font engine's glyph images (Text.NativeRendering) rather than from distance
//   fields: a CPU rasteriser pays for every pixel of a distance-field glyph's shader, the glyph images are
//   copied. The software adaptation draws glyphs this way in either case.
// - The window has no depth and stencil buffers and Qt Quick orders its 2D content without a depth test:
//   the window is flat (no 3D content, clips are upright rectangles), and an emulated depth test costs more
//   on a CPU rasteriser than the overdraw it saves, and keeps it from its faster paths.
// - A frame is drawn as soon as it is asked for, not after the platform's few milliseconds of gathering
//   updates: what an input changes reaches the screen that much sooner. Updates asked for in one pass of the
//   event loop still make one frame.
//
// - The controls are drawn in the Basic style, chosen through the environment (QT_QUICK_CONTROLS_STYLE)
//   rather than through QQuickStyle: the program then needs no link to the controls' libraries, which load
//   with the first screen that has a control, not with the sign-in screen.
//
// Whatever the environment already sets (QSG_NO_DEPTH_BUFFER, QSG_NO_STENCIL_BUFFER, QT_QPA_UPDATE_IDLE_TIME)
// stands; the style is always Basic. Call first in main(), before the QGuiApplication and any thread that
// could read the environment.
void prepare_window_drawing();

} // namespace tellura::ui
