import QtQuick
import QtQuick3D
import Starstead

// Behind the main menu: a small settled world turns under its clouds, with a colony ship in orbit.
Item {
    id: root

    component Spin: TweenRotation {
        autoPlay: true
        style: Tween.Loop
        to: Qt.vector3d(0, 360, 0)
    }

    anchors.fill: parent

    Sprite {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        name: "menu_sky"
    }
    Item {
        height: Display.portrait ? Math.min(0.64 * root.height, 1.45 * root.width) : Math.min(1.18 * root.height, 0.68 * root.width)
        width: height
        x: (Display.portrait ? 0.5 : 0.7) * root.width - width / 2
        y: (Display.portrait ? 0.535 : 0.5) * root.height - height / 2

        Sprite {
            anchors.centerIn: parent
            name: "menu_atmosphere"
            size: 0.86 * parent.width
        }
        Stage {
            background: "transparent"

            // The camera circles the world a little as the device is turned.
            Node {
                CameraGyro {
                }
                Node {
                    z: -150

                    SceneCamera {
                        fieldOfView: 30
                    }
                }
            }
            Node {
                eulerRotation: Qt.vector3d(-16, 0, -14)

                Node {
                    MeshRenderer {
                        material: "Materials/Lit"
                        mesh: "Menu/Homeworld"
                    }
                    Spin {
                        duration: 120
                    }
                }
                Node {
                    MeshRenderer {
                        material: "Materials/Lit"
                        mesh: "Menu/Clouds"
                    }
                    Spin {
                        duration: 75
                    }
                }
            }
            Node {
                eulerRotation: Qt.vector3d(-17, 0, 16)

                Node {
                    Spin {
                        duration: 22
                        from: Qt.vector3d(0, 110, 0)
                        to: Qt.vector3d(0, -250, 0)
                    }
                    Node {
                        eulerRotation.y: 90
                        scale: Qt.vector3d(1.7, 1.7, 1.7)
                        z: -33

                        MeshRenderer {
                            material: "Materials/Lit"
                            mesh: "Ships/Galaxy"
                        }
                        Node {
                            z: -3

                            TrailRenderer {
                                color: Theme.accent
                                time: 2
                                width: 1.1
                            }
                        }
                    }
                }
            }
        }
    }
}
