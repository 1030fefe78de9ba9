pragma Singleton
import QtQuick
import Starstead.Platform

// Every colour, size and duration of the interface.
QtObject {
    readonly property color ground: "#0B1220"
    readonly property color panel: "#F0141F33"
    readonly property color raised: "#1E2D48"
    readonly property color selected: "#1B4659"
    readonly property color line: "#33476B"
    readonly property color scrim: "#B30B1220"
    readonly property color text: "#F2F6FC"
    readonly property color muted: "#A9B8D0"
    readonly property color accent: "#3FD0E0"
    readonly property color accentInk: "#06222B"
    readonly property color money: "#FFC94D"
    readonly property color energy: "#B79CFF"
    readonly property color experience: "#6FE3A5"
    readonly property color good: "#6FE3A5"
    readonly property color warning: "#FFD75E"
    readonly property color bad: "#FF8585"
    readonly property color superior: "#5AA9FF"
    readonly property color rare: "#B79CFF"
    readonly property color epic: "#FF9F43"
    readonly property color focus: "#FFE14D"

    // How labels draw the pure tints that the game sets.
    readonly property var tones: ({
            "#00ff00": good,
            "#ff0000": bad,
            "#ffff00": warning,
            "#ffeb04": warning,
            "#00ffff": accent,
            "#0000ff": superior,
            "#209d20": superior,
            "#2c73bf": rare,
            "#af2dbe": epic,
            "#808080": muted,
            "#7f7f7f": muted
        })

    readonly property LocalizedFont titleFace: LocalizedFont {
        authored: "Play"
    }
    readonly property LocalizedFont bodyFace: LocalizedFont {
        authored: "Inter"
    }
    readonly property string titleFont: titleFace.family
    readonly property string bodyFont: bodyFace.family
    readonly property int captionSize: 13
    readonly property int bodySize: 15
    readonly property int headingSize: 18
    readonly property int titleSize: 24
    readonly property int displaySize: 34
    readonly property int smallestSize: 10

    readonly property int tight: 4
    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int wide: 24
    readonly property int radius: 12
    readonly property int sheetRadius: 20
    readonly property int touch: 48
    readonly property int smallIcon: 18
    readonly property int icon: 24
    readonly property int largeIcon: 40
    readonly property int hugeIcon: 72
    readonly property int track: 8

    readonly property real disabledOpacity: 0.45
    readonly property real pressedScale: 0.95
    // In milliseconds, for QML's own animations.
    readonly property int quick: 90
    readonly property int slide: 200
    // In seconds, for tweens.
    readonly property real slideSeconds: 0.2
}
