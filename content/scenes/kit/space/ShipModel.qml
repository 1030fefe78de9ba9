import QtQuick
import QtQuick3D
import Starstead

// A colony ship: its hull, the ring that marks it as selected, and the `ShipNozzle`s declared inside.
Node {
    property alias mesh: renderer.mesh

    ColonyShipVisualization {
        m_Hull: hull
        m_ShipSelectionPlane: ring
    }

    Node {
        id: hull

        MeshRenderer {
            id: renderer
            material: "Materials/Lit"
        }
    }

    FlatDisc {
        id: ring
        visible: false
        eulerRotation.x: 90
        radius: 4.6
        color: Theme.accent
        material: "Materials/Space/Ring"
        shaderData: Qt.vector4d(0.04, 4, 0.2, 0)
    }
}
