#pragma once

/// A Qt Quick 3D scene with none of the game in it, for the benchmarks to hold the game against: a camera, a
/// light, a ground, 100 columns in the default material and a line of text, at the size of the game's window.
/// The benchmarks turn the node "turntable", so that every frame draws anew.
inline constexpr char BARE_SCENE[] = R"(
import QtQuick
import QtQuick3D

Item {
    width: 540
    height: 960

    View3D {
        anchors.fill: parent
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "#0b1220"
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.Medium
        }
        PerspectiveCamera {
            position: Qt.vector3d(0, 600, 700)
            eulerRotation.x: -40
        }
        DirectionalLight {
            eulerRotation.x: -60
            eulerRotation.y: 30
        }
        Node {
            objectName: "turntable"

        Model {
            source: "#Rectangle"
            scale: Qt.vector3d(20, 20, 1)
            eulerRotation.x: -90
            materials: DefaultMaterial { diffuseColor: "#4a7a3a" }
        }
        Repeater3D {
            model: 100
            Model {
                source: "#Cylinder"
                position: Qt.vector3d((index % 10 - 4.5) * 90, 50, (Math.floor(index / 10) - 4.5) * 90)
                eulerRotation.y: index * 7
                materials: DefaultMaterial { diffuseColor: Qt.hsla(index / 100, 0.5, 0.5, 1) }
            }
        }
        }
    }
    Text {
        x: 20
        y: 20
        color: "white"
        font.pixelSize: 24
        text: "A bare scene"
    }
}
)";
