import QtQuick
import Starstead

// Sparks that fly `reach` far from the middle on Play().
SparkBurstWidget {
    id: burst

    property real reach: Theme.hugeIcon
    readonly property var tints: [Theme.accent, Theme.money, Theme.text, Theme.energy, Theme.experience]

    z: 2

    Repeater {
        model: burst.progress < 1 ? 36 : 0

        Rectangle {
            readonly property real angle: index * 2.4
            readonly property real distance: burst.reach * (0.45 + 0.55 * (index * 7 % 11) / 10) * (1 - Math.pow(1 - burst.progress, 3))
            required property int index

            color: burst.tints[index % burst.tints.length]
            height: width
            opacity: 1 - burst.progress * burst.progress
            radius: width / 2
            width: (Theme.tight + index % 5) * (1 - burst.progress / 2)
            x: (burst.width - width) / 2 + Math.cos(angle) * distance
            y: (burst.height - height) / 2 + Math.sin(angle) * distance + Theme.margin * burst.progress * burst.progress
        }
    }
}
