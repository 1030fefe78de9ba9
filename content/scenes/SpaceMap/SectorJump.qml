import QtQuick
import QtQuick3D
import Starstead

// The tunnel between two sectors.
Item {
    anchors.fill: parent

    SectorJump {
        id: jump
        m_JumpCamera: stage
    }

    Stage {
        id: stage
        smoothEdges: false

        Node {
            SceneCamera {
                fieldOfView: 40
            }
            SkyCard {
                material: "Materials/Space/Tunnel"
                shaderData: Qt.vector4d(jump.tunnelOpacity, jump.lightFalloff, 0, 0)
            }
        }
    }
}
