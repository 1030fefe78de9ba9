import QtQuick
import QtQuick3D
import Starstead

// A planet as the map shows it: a tilted, turning globe in its atmosphere.
Node {
    property alias surface: globe.material
    property alias air: glow.color

    Node {
        eulerRotation: Qt.vector3d(-12, 0, -16)

        TurningModel {
            id: globe
            mesh: "Shapes/Sphere"
            scale: Qt.vector3d(9, 9, 9)
        }
    }

    FlatDisc {
        id: glow
        objectName: "Glow"
        radius: 6.6
        billboard: true
        material: "Materials/Space/Atmosphere"
        shaderData: Qt.vector4d(4.5 / radius, 0, 0, 0)
    }
}
