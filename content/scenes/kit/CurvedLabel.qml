import QtQuick
import Starstead

// A short text along an arch.
LabelWidget {
    id: label

    readonly property alias reader: reader
    readonly property alias warp: warp

    implicitHeight: Theme.icon
    ink: Theme.text
    tones: Theme.tones

    AccessibleLabel {
        id: reader
    }
    WarpedTextMesh {
        id: warp
        m_OriginalFont: Theme.bodyFace.authored
        curveScale: 1.08
    }
    Repeater {
        model: warp.glyphs

        Text {
            required property var modelData

            color: label.drawnColor
            font.family: label.fontFamily
            font.pixelSize: warp.pixelSize
            rotation: modelData.angle
            text: modelData.text
            textFormat: Text.PlainText
            x: (label.width - width) / 2 + modelData.x
            y: (label.height - height) / 2 + modelData.y
        }
    }
}
