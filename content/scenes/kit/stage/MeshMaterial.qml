import QtQuick
import QtQuick3D

// The base of every material. Each property is a uniform of its shaders.
CustomMaterial {
    // Seconds of game time, set by the stage.
    property real time: 0
    // Among blended materials a higher order (-100 to 99) is drawn later, over the lower ones.
    property int order: 0

    function shader(file: string): url {
        return Qt.resolvedUrl("../../../shaders/" + file);
    }

    shadingMode: CustomMaterial.Unshaded
    vertexShader: shader("Mesh.vert")
}
