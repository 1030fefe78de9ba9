import QtQuick
import "../.."
import Starstead

// One of each fault that inspecting a screen must find: tests/play/inspection.js looks at it.
Rectangle {
    anchors.fill: parent
    color: Theme.ground

    AccessibilityManager {
        z: 2
    }
    AccessibleUIGroupRoot {
    }
    Label {
        objectName: "Squeezed"
        x: Theme.margin
        y: 2 * Theme.touch
        width: 40
        height: 20
        wrap: true
        text: "A sentence far too long for its little box"
    }
    Label {
        objectName: "Beyond"
        x: parent.width - 110
        y: 3 * Theme.touch
        text: "Over the edge of the screen"
    }
    Label {
        objectName: "Under"
        x: Theme.margin
        y: 4 * Theme.touch
        text: "Letters below"
    }
    Label {
        objectName: "Over"
        x: Theme.margin + 4
        y: 4 * Theme.touch + 2
        text: "Letters above"
    }
    Rectangle {
        x: Theme.margin
        y: 5 * Theme.touch
        width: 240
        height: Theme.touch
        color: Theme.raised

        Label {
            objectName: "Hidden"
            text: "Covered by the card above"
        }
    }
    Rectangle {
        x: Theme.margin
        y: 5 * Theme.touch
        width: 240
        height: Theme.touch
        color: Theme.raised

        Label {
            objectName: "Covering"
            text: "A card drawn over another"
        }
    }
    // Fits in English; the code fills in the figure, and longer translations wrap past its one line.
    Label {
        objectName: "Filled"
        x: Theme.margin
        y: 6 * Theme.touch
        width: english.width + Theme.tight
        height: english.height
        wrap: true
        text: "Earn 500 experience"

        TextMetrics {
            id: english

            font.family: Theme.bodyFont
            font.pixelSize: Theme.bodySize
            text: "Earn 500 experience"
        }
    }
    PrimaryButton {
        objectName: "Tiny"
        x: Theme.margin
        y: 7 * Theme.touch
        width: 30
        height: 30
        text: "OK"
    }
    PrimaryButton {
        objectName: "Unspoken"
        x: Theme.margin
        y: 9 * Theme.touch
        text: "Silent"
        reader.enabled: false
    }
}
