import QtQuick
import QtQuick3D
import Starstead

// A 3D view. Put nodes in it, one of them with a SceneCamera. It draws into a texture, so it can
// also be a small part of a screen; a transparent background then lets the screen show through.
View3D {
    id: stage

    property color background: "black"
    // Much of the cost of a frame on a software rasteriser, so it is given up when frames stay slow.
    property bool smoothEdges: true

    anchors.fill: parent

    StageRenderer {
        m_Picture: picture
        smoothEdges: stage.smoothEdges
    }

    // The interface is laid out in units and scaled up; the picture is drawn in real pixels.
    View3D {
        id: picture

        readonly property real pixelsPerUnit: Display.scale * Display.renderScale

        z: -1
        width: Math.round(stage.width * pixelsPerUnit)
        height: Math.round(stage.height * pixelsPerUnit)
        scale: 1 / pixelsPerUnit
        transformOrigin: Item.TopLeft

        environment: SceneEnvironment {
            backgroundMode: stage.background.a < 1 ? SceneEnvironment.Transparent : SceneEnvironment.Color
            clearColor: stage.background
            tonemapMode: SceneEnvironment.TonemapModeNone
        }
    }
}
