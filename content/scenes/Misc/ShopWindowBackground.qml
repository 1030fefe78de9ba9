import QtQuick
import Starstead

// A dusk of violet light behind the shop, with drifting specks and a burst for every award.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop {
            color: Theme.ground
            position: 0.15
        }
        GradientStop {
            color: Qt.tint(Theme.ground, Qt.alpha(Theme.energy, 0.3))
            position: 1
        }
    }

    ShopWindowBackground {
        onAwarded: flash.Restart()
    }
    Sparkles {
        anchors.fill: parent
        color: Theme.energy
        rate: 24
        speed: Theme.gap
    }
    Sparkles {
        anchors.centerIn: parent
        color: Theme.money
        height: Theme.hugeIcon
        opacity: 0
        rate: opacity > 0 ? 260 : 0
        speed: 5 * Theme.touch
        width: Theme.hugeIcon

        TweenAlpha {
            id: flash
            duration: 1.8
            easing.type: Easing.InCubic
            from: 1
            to: 0
        }
    }
}
