import QtQuick
import Starstead

// A headline that pops in on Play() and, unless it stays, floats away. It starts inactive.
AnimatedTextWidget {
    id: label

    property int align: Text.AlignHCenter
    readonly property real entering: Math.min(progress * duration / Theme.slideSeconds, 1)
    readonly property real leaving: stays ? 0 : Math.max(progress * 4 - 3, 0)
    property int size: Theme.titleSize

    implicitHeight: glyphs.implicitHeight
    implicitWidth: Math.ceil(glyphs.implicitWidth)
    ink: Theme.text
    tones: Theme.tones
    visible: false

    Text {
        id: glyphs
        color: label.drawnColor
        font.bold: true
        font.family: label.fontFamily || Theme.titleFont
        font.pixelSize: label.size
        horizontalAlignment: label.align
        opacity: label.entering * (1 - label.leaving)
        scale: 0.6 + 0.4 * label.entering + 0.2 * Math.sin(label.entering * Math.PI)
        style: Text.Outline
        styleColor: Theme.ground
        text: label.styledText
        textFormat: Text.StyledText
        width: label.width
        wrapMode: Text.Wrap
        y: label.stays ? 0 : -label.progress * Theme.touch
    }
}
