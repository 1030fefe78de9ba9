import QtQuick
import QtQuick3D
import Starstead

// The map lies in the x-y plane, and the camera looks at it from the -z side.
Item {
    anchors.fill: parent

    SpaceMap {
        m_Sector: sector
        m_Camera: mapCamera
        m_Panels: panels
        m_DiscoveryEffect: discovery
        m_CompletedEffect: completion
        m_Backgrounds: [sky0, sky1, sky2, sky3, sky4, sky5]
    }
    AccessibleUIGroupRoot {
        m_ContainerName: "@A_SpaceMap"
    }

    Stage {
        Node {
            Sector {
                id: sector
                m_ConnectionLinesRoot: lines
            }
            SpaceMapEditorTools {
                m_CurrentSector: sector
            }
            Node {
                id: lines
                objectName: "Lines"
            }
        }

        StarBurst {
            id: discovery
            color: "#7fe3ff"
        }
        StarBurst {
            id: completion
            color: "#ffd977"
            sparks: 70
        }

        Node {
            id: followHelper
            objectName: "FollowHelper"
        }

        Node {
            SpaceMapCamera {
                id: mapCamera
                m_RTSCamera: rig
                m_PlanetCamera: lens
                m_FollowHelper: followHelper
                m_PlanetCamMaxDist_Portrait: 45
                m_PlanetCamMinDist_Portrait: -30
                m_PlanetCamMaxDist_Landscape: 84
                m_PlanetCamMinDist_Landscape: 36
            }
            StrategyCamera {
                id: rig
                followTarget: followHelper
                lookOffset: Qt.vector3d(0, -8, 0)
                distance: 150
                tilt: -12
                minTilt: -12
                moveDampening: 5
            }

            Node {
                SceneCamera {
                    id: lens
                    fieldOfView: 40
                    nearClip: 10
                }
                SkyCard {
                    id: sky0
                    first: "#173f78"
                    second: "#4b2470"
                }
                SkyCard {
                    id: sky1
                    visible: false
                    first: "#0f4f52"
                    second: "#1c2f78"
                    seed: 0.17
                }
                SkyCard {
                    id: sky2
                    visible: false
                    first: "#5c2140"
                    second: "#613a1c"
                    seed: 0.33
                }
                SkyCard {
                    id: sky3
                    visible: false
                    first: "#3a2578"
                    second: "#11505e"
                    seed: 0.5
                }
                SkyCard {
                    id: sky4
                    visible: false
                    first: "#5e3320"
                    second: "#1b3570"
                    seed: 0.67
                }
                SkyCard {
                    id: sky5
                    visible: false
                    first: "#1d5238"
                    second: "#47245e"
                    seed: 0.83
                }
            }
        }
    }

    Item {
        id: panels
        objectName: "Selectors"
        anchors.fill: parent
    }
}
