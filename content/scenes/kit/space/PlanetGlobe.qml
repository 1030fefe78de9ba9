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
            scale: Qt.vector3d(8.4, 8.4, 8.4)
        }
    }

    FlatDisc {
        id: glow
        objectName: "Glow"
        radius: 6.3
        billboard: true
        material: "Materials/Space/Atmosphere"
        shaderData: Qt.vector4d(4.2 / radius, 0, 0, 0)
    }
}
