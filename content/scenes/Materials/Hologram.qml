import QtQuick
import QtQuick3D
import Starstead

// A building that is only planned.
BlendedMaterial {
    cullMode: Material.BackFaceCulling
    depthDrawMode: Material.AlwaysDepthDraw
    fragmentShader: shader("Hologram.frag")
}
