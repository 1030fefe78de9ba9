import QtQuick
import QtQuick3D
import Starstead

// The planet being played: its rules, and the stage on which it is seen and touched.
PlanetStage {
    id: stage

    objectName: "GameWorld"

    GameWorld {
        id: world
    }
    PlanetView {
        m_World: world
        m_Camera: planetCamera
        m_Fog: planetFog
        m_Regions: stage.regions
        m_Scenery: scenery
    }
    PlanetCamera {
        id: planetCamera
        cameraHelperOffset: Qt.vector3d(36, 0, 38)
        m_GameCamera: stage.sceneCamera
        m_RTSCamera: stage.rig
        m_CameraShake: stage.shake
        m_FollowHelper: stage.followHelper
    }
    PlanetFog {
        id: planetFog
        m_FogOfWar: stage.fog
    }
    PlanetInput {
        m_Camera: planetCamera
    }
    AccessibleUIGroupRoot {
        m_2DNavigation: true
        m_EdgeName: "@A_EdgeOfMap"
        m_Priority: -1
    }

    Node {
        id: scenery
        objectName: "Scenery"
    }
}
