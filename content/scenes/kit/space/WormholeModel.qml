import QtQuick
import QtQuick3D
import Starstead

// A vortex that draws in specks of light, or throws them out.
Node {
    id: model

    property color color
    // 1 for a way out of the sector, -1 for the way in.
    property int pull: 1

    FlatDisc {
        z: 0.6
        radius: 9
        color: Qt.alpha(model.color, 0.16)
    }
    FlatDisc {
        z: 0.5
        radius: 6.4
        color: model.color
        material: "Materials/Space/Swirl"
        shaderData: Qt.vector4d(0.07 * model.pull, 0, 0, 0)
    }
    Node {
        eulerRotation.x: 90

        ParticleSystem {
            rate: 9
            life: 2.2
            radius: 4 + 2.5 * model.pull
            outward: -2 * model.pull
            size: 0.55
            color: Qt.lighter(model.color, 1.5)
        }
    }
}
