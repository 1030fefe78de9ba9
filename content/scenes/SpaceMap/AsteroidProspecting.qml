import QtQuick
import QtQuick3D
import Starstead

// Four asteroids in front of the ship's mining laser: two by two in portrait, in an arc in landscape.
Item {
    component Rock: Node {
        id: rock

        property alias mesh: model.mesh
        property alias period: model.period
        property real size: 2

        Asteroid {
            m_Renderer: model.renderer
            m_ShakeTween: shake
        }
        SphereCollider {
            radius: rock.size * 1.12
        }

        Node {
            eulerRotation: Qt.vector3d(rock.x * 9, 0, rock.y * 11)

            TweenPosition {
                id: shake
                enabled: false
                to: Qt.vector3d(0.16, 0.08, 0)
                duration: 0.04
                style: Tween.PingPong
                autoPlay: true
            }
            TurningModel {
                id: model
                scale: Qt.vector3d(rock.size, rock.size, rock.size)
            }
        }
    }

    anchors.fill: parent

    AsteroidProspecting {
        m_Camera: lens
        m_Beam: beam
        m_BeamStartPos: laser
        m_MiningBeam: miningBeam
        m_Explosion: explosion
        m_Shake: cameraShake
        m_Asteroids: [rock1, rock2, rock3, rock4]
    }
    AccessibleUIGroupRoot {
        m_ContainerName: "@S_AsteroidField"
        m_Priority: 1
    }

    Stage {
        Node {
            z: Display.portrait ? -40 : -26

            SceneCamera {
                id: lens
                fieldOfView: 40
            }
            CameraShake {
                id: cameraShake
                distance: 0.3
                numberOfShakes: 4
            }
            SkyCard {
                first: "#5e3320"
                second: "#1b3570"
                seed: 0.4
            }
        }

        // The beam always has something to point at.
        Node {
            z: 1030
            SphereCollider {
                radius: 1000
            }
        }

        Node {
            z: 22
            eulerRotation: Qt.vector3d(-70, 0, 0)
            scale: Qt.vector3d(2, 2, 2)

            TurningModel {
                mesh: "Space/Debris"
                period: 400
            }
        }

        Rock {
            id: rock1
            objectName: "Asteroid1"
            mesh: "Space/Asteroid01"
            period: 40
            size: 2.2
            position: Display.portrait ? Qt.vector3d(-3.2, 5, 0) : Qt.vector3d(-9.5, -1, 0)
        }
        Rock {
            id: rock2
            objectName: "Asteroid2"
            mesh: "Space/Asteroid02"
            period: 52
            size: 1.9
            position: Display.portrait ? Qt.vector3d(3, 3.6, 0) : Qt.vector3d(-3.4, 1.2, 0)
        }
        Rock {
            id: rock3
            objectName: "Asteroid3"
            mesh: "Space/Asteroid02"
            period: 46
            size: 1.8
            position: Display.portrait ? Qt.vector3d(-4, -1.4, 0) : Qt.vector3d(3.2, 1, 0)
        }
        Rock {
            id: rock4
            objectName: "Asteroid4"
            mesh: "Space/Asteroid01"
            period: 60
            size: 2
            position: Display.portrait ? Qt.vector3d(4, -3, 0) : Qt.vector3d(9.5, -1.2, 0)
        }

        Node {
            id: laser
            position: Display.portrait ? Qt.vector3d(0, -8.2, -12) : Qt.vector3d(0, -4.3, -11)
            eulerRotation.x: -35

            MeshRenderer {
                mesh: "Space/MiningLaser"
                material: "Materials/Lit"
            }

            Node {
                id: beam
                visible: false

                MiningBeam {
                    id: miningBeam
                    enabled: false
                    m_BeamStart: laser
                    m_BeamEnd: impact
                    m_Line: line
                    beamEndOffset: 0.2
                }
                LineRenderer {
                    id: line
                    width: 0.9
                    color: "#ff6a3c"
                    material: "Materials/Space/Beam"
                }
                FlatDisc {
                    radius: 1.1
                    billboard: true
                    color: "#ffa060"
                }

                Node {
                    id: impact

                    FlatDisc {
                        radius: 1.8
                        billboard: true
                        color: "#ffa060"
                    }
                    ParticleSystem {
                        rate: 50
                        life: 0.5
                        worldSpace: true
                        velocity: Qt.vector3d(0, 0, 3)
                        spread: Qt.vector3d(9, 9, 3)
                        size: 0.16
                        stretch: 4
                        color: "#ffd080"
                    }
                }
            }
        }

        Node {
            id: explosion

            StarBurst {
                color: "#ff9a50"
                radius: 1.6
                sparks: 30
            }
            ParticleSystem {
                emitting: false
                mesh: "Space/Rubble"
                material: "Materials/Lit"
                burst: 18
                life: 1.6
                box: Qt.vector3d(1, 1, 1)
                spread: Qt.vector3d(13, 13, 6)
                drag: 1
                size: 0.5
                growth: 0.05
                variation: 0.5
            }
        }
    }
}
