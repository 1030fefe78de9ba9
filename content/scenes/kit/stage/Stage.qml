import QtQuick
import QtQuick3D
import Starstead

// A 3D view. Put nodes in it, one of them with a SceneCamera. It draws into a texture, so it can
// also be a small part of a screen; a transparent background then lets the screen show through.
View3D {
    id: stage

    property color background: "black"
    // Costs about a third of a frame on a software rasteriser.
    property bool smoothEdges: true

    anchors.fill: parent

    environment: SceneEnvironment {
        antialiasingMode: stage.smoothEdges ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
        backgroundMode: stage.background.a < 1 ? SceneEnvironment.Transparent : SceneEnvironment.Color
        clearColor: stage.background
        tonemapMode: SceneEnvironment.TonemapModeNone
    }

    StageRenderer {
    }
}
