pragma Singleton

import QtQuick

// The window's fixed look: colours (as exact #aarrggbb values), gradient stops, the shared font sizes and
// the timing of the shared animations. Screens name these instead of repeating hex values.
QtObject {
    // Text and lines.
    readonly property color textPrimary: "#ff1a1d1f"
    readonly property color textSecondary: "#ff6f767e"
    readonly property color separator: "#ffe5e7eb"
    readonly property color white: "#ffffffff"
    readonly property color black: "#ff000000"

    // Money and state colours.
    readonly property color income: "#ff10b981"
    readonly property color expense: "#ffff5757"
    readonly property color accent: "#ff00b2b8"
    readonly property color warning: "#ffffc700"

    // Fills.
    readonly property color lightFill: "#fff8fafc"
    readonly property color hoverFill: "#ffe2e8f0"
    readonly property color busyFieldFill: "#fff1f5f9"

    // Further entry colours of the sidebar and the receipts page.
    readonly property color calendarColor: "#fff59e0b"
    readonly property color receiptsColor: "#ff0ea5e9"
    readonly property color activityColor: "#ff6366f1"

    // Primary buttons: 135 degrees from accent to accentEnd, over a glow of accent at alpha 77.
    readonly property color accentEnd: "#ff00cdd4"
    readonly property color primaryGlow: "#4d00b2b8"
    // Selected filter tabs: 135 degrees from accent to tabGradientEnd; the selected archive tab glows grey.
    readonly property color tabGradientEnd: "#ff009199"
    readonly property color archiveTabGlow: "#4d949599"
    // Window background: 180 degrees from windowTop to windowBottom.
    readonly property color windowTop: "#fff8fafc"
    readonly property color windowBottom: "#ffedf1f6"
    // Sign-in screens: 135 degrees through three stops at 0, 0.5 and 1.
    readonly property color signInStart: "#ffeefffe"
    readonly property color signInMiddle: "#fffffef0"
    readonly property color signInEnd: "#fffff5f5"

    // Cards: white, radius 16, a 1 px border of separator at 0.5, over a black shadow (blur 3, y 1).
    readonly property real cardRadius: 16
    readonly property color cardBorder: "#7fe5e7eb"
    readonly property color cardShadow: "#0a000000"
    readonly property color cardShadowStrong: "#0d000000"

    readonly property string fontFamily: "Inter"
    readonly property int fontBadge: 11
    readonly property int fontSmall: 12
    readonly property int fontMessage: 13
    readonly property int fontBody: 14
    readonly property int fontButton: 15
    readonly property int fontCaption: 16
    readonly property int fontTitle: 18
    readonly property int fontArrow: 22

    // Durations in milliseconds and the ease-out curve cubic-bezier(0, 0, 0.58, 1) as Easing.Bezier wants it.
    readonly property int hoverFadeDuration: 100
    readonly property int fieldFadeDuration: 120
    readonly property int glowDuration: 140
    // Untyped: Easing's bezierCurve is a list of variants, which a list<real> does not convert to.
    readonly property var easeOutCurve: [0, 0, 0.58, 1, 1, 1]

    // Both helpers take a color value (a Theme colour, a color property): a "#rrggbb" text handed to them is
    // not converted but turns into some other colour.
    // `base` with its alpha replaced (not multiplied) by `fraction` of 255, computed in single precision
    // and rounded to nearest with an exact half rounded down, so 0.1 gives 25, 0.12 gives 31, 0.5 gives 127.
    function withAlpha(base: color, fraction: real): color {
        const scaled = Math.fround(Math.fround(fraction) * 255)
        const alpha = Math.min(255, Math.max(0, Math.ceil(scaled - 0.5)))
        return Qt.rgba(base.r, base.g, base.b, alpha / 255)
    }

    // `base` with its alpha replaced by `alpha` out of 255 (a colour given "alpha 77" or "alpha 0x4d").
    function withAlphaByte(base: color, alpha: int): color {
        return Qt.rgba(base.r, base.g, base.b, Math.min(255, Math.max(0, alpha)) / 255)
    }

    // The resource URL of a bundled icon, for properties that take a picture (RowBadge.icon,
    // EmptyStatePanel.icon, TintedIcon.source).
    function icon(name: string): url {
        return "qrc:/qt/qml/Tellura/icons/" + name + ".svg"
    }
}
