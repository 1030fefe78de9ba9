import QtQuick
import Starstead

// The blurred still behind a window: the 3D views, which lie at the top of the scene below the interface, and
// the screens over them.
Rectangle {
    id: blur

    required property Item screens
    property bool live: false
    property var sources: []

    function collectSources() {
        let top = screens;
        while (top.parent && !Array.from(top.children).some(child => child.z < 0 && child.visible))
            top = top.parent;
        const views = Array.from(top.children).filter(child => child.z < 0 && child.visible);
        sources = views.sort((a, b) => a.z - b.z).concat(screens);
    }

    objectName: "Blur"
    anchors.fill: parent
    color: Theme.ground
    visible: false
    onVisibleChanged: visible ? collectSources() : sources = []

    // Once the still is taken, nothing beneath it can be seen: the stages leave out their pictures.
    Curtain {
        enabled: !blur.live
    }

    Repeater {
        model: blur.sources

        BlurredCopy {
            required property var modelData

            anchors.fill: parent
            live: blur.live
            source: modelData
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: 0.6
    }
    Image {
        objectName: "Hex Grid"
        anchors.fill: parent
        fillMode: Image.Tile
        opacity: 0.04
        source: grid.source
        sourceSize.height: 56
        sourceSize.width: 97

        SpriteWidget {
            id: grid

            name: "hex_grid"
        }
    }
}
