import QtQuick
import QtQuick3D
import Starstead

// The view of a planet: its camera on the strategy rig, the region models and the fog.
Stage {
    readonly property alias sceneCamera: sceneCamera
    readonly property alias rig: rig
    readonly property alias shake: shake
    readonly property alias followHelper: followHelper
    readonly property alias fog: fog
    readonly property alias regions: regions

    background: fog.depthColor

    Node {
        id: followHelper
        objectName: "FollowHelper"
    }

    Node {
        objectName: "GameCamera"

        SceneCamera {
            id: sceneCamera
            fieldOfView: 36
            nearClip: 20
            farClip: 700
        }
        StrategyCamera {
            id: rig
            followTarget: followHelper
            lookOffset: Qt.vector3d(36.3, 0, 37.6)
            yaw: 45
            distanceScale: 2.9
            tilt: 43
            minTilt: 43
            maxTilt: 50
        }
        CameraShake {
            id: shake
        }
    }

    Node {
        objectName: "Regions"

        MeshBatch {
            id: regions
        }
    }

    Node {
        objectName: "FogOfWar"
        y: 6.6

        FogOfWar {
            id: fog
            area: Qt.rect(-40, -40, 470, 550)
            material: "Materials/FogOfWar_Tropical"
        }
    }
}
