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
        id: renderer
        m_Picture: picture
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
            // Two samples to a pixel: the game's one setting for smooth edges. Where the rasteriser cannot take
            // two, the picture is drawn one and a half times as large each way, 2.25 samples to a pixel; on the
            // software rasteriser that is cheaper than the four samples that it would take instead.
            antialiasingMode: !stage.smoothEdges || renderer.overloaded ? SceneEnvironment.NoAA : renderer.twoSamples ? SceneEnvironment.MSAA : SceneEnvironment.SSAA
            antialiasingQuality: renderer.twoSamples ? SceneEnvironment.Medium : SceneEnvironment.High
            backgroundMode: stage.background.a < 1 ? SceneEnvironment.Transparent : SceneEnvironment.Color
            clearColor: stage.background
            tonemapMode: SceneEnvironment.TonemapModeNone
        }
    }
}
