import QtQuick
import Starstead

// Body text, from `key` or `text`. Given less width than it needs it shrinks, or wraps if `wrap` is set.
LabelWidget {
    id: label

    property int align: Text.AlignLeft
    property bool bold: false
    property string face: Theme.bodyFont
    readonly property bool isCutOff: glyphs.truncated || (wrap && glyphs.contentHeight > height + size / 2)
    readonly property alias reader: reader
    property int size: Theme.bodySize
    property int verticalAlign: Text.AlignVCenter
    property bool wrap: false

    implicitHeight: glyphs.implicitHeight
    implicitWidth: Math.ceil(glyphs.implicitWidth)
    ink: Theme.text
    tones: Theme.tones

    AccessibleLabel {
        id: reader
    }
    Text {
        id: glyphs

        color: label.drawnColor
        elide: label.wrap ? Text.ElideNone : Text.ElideRight
        font.family: label.fontFamily || label.face
        font.pixelSize: label.size
        font.weight: !label.bold ? Font.Normal : label.face === Theme.titleFont ? Font.Bold : Font.DemiBold
        fontSizeMode: label.wrap ? Text.FixedSize : Text.HorizontalFit
        horizontalAlignment: label.align
        minimumPixelSize: Theme.smallestSize
        style: label.outline ? Text.Outline : Text.Normal
        styleColor: label.outlineColor
        text: label.styledText
        textFormat: Text.StyledText
        width: label.width
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        y: label.verticalAlign === Text.AlignTop ? 0 : (label.height - height) / (label.verticalAlign === Text.AlignBottom ? 1 : 2)
    }
}
