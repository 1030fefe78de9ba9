import QtQuick
import Starstead

// A picture by `name`, square by `size` unless it is given a width and a height.
SpriteWidget {
    id: sprite

    property int fillMode: Image.PreserveAspectFit
    property real size: Theme.icon

    implicitHeight: size
    implicitWidth: size

    Image {
        // In steps, so that an animated size does not redraw the picture every frame.
        readonly property int side: Math.ceil(Math.max(width, height, 1) * Display.scale * Screen.devicePixelRatio / 8) * 8

        anchors.fill: parent
        fillMode: sprite.fillMode
        opacity: sprite.color.a
        source: sprite.source
        sourceSize.height: side
        sourceSize.width: side
    }
}
