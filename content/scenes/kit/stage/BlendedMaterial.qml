import QtQuick
import QtQuick3D
import Starstead

// A see-through material. Its fragment shader writes colour times alpha; alpha 0 then adds light.
MeshMaterial {
    // 1 adds to what is behind it, 0 covers it.
    property real additive: 0

    cullMode: Material.NoCulling
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
    sourceBlend: CustomMaterial.One
}
