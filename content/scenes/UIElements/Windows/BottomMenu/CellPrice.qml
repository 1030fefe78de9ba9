import QtQuick
import Starstead

// A price in energy cells. Its tweens flash it when the player cannot pay.
Figure {
    id: price

    readonly property alias flash: flash
    readonly property alias jolt: jolt

    icon: "energy_cell"
    ink: Theme.energy
    reader.m_PrefixIsPostFix: true
    spokenKey: "@A_Hud_EnergyCells"
    text: "1"

    TweenColor {
        id: flash
        easing.type: Easing.InQuart
        from: "red"
        target: price.label
    }
    TweenScale {
        id: jolt
        duration: 2 * Theme.slideSeconds
        from: 1.5
    }
}
