import QtQuick
import QtQuick3D
import Starstead

// A ring, a pillar of light and a fountain of sparks on a region. It removes itself.
Node {
    id: effect

    property color color
    // Seconds until the sparks fly.
    property real windUp: 0.15
    property real pillarHeight: 18
    property int sparks: 40

    TimedDestruction {
        m_DestructionTime: effect.windUp + 2.2
    }
    ParticleSystem {
        color: effect.color
        delay: effect.windUp
        burst: effect.sparks
        life: 1.4
        size: 1.9
        growth: 0.4
        radius: 4
        outward: 6
        velocity: Qt.vector3d(0, 17, 0)
        spread: Qt.vector3d(3, 9, 3)
        drag: 1.2
        acceleration: Qt.vector3d(0, -9, 0)
    }
    Animator {
        initial: "Burst"

        AnimationClip {
            name: "Burst"
            duration: effect.windUp + 1
            AnimationTrack {
                target: ring
                property: "scale"
                values: [12, 44]
                easing: Easing.OutCubic
            }
            AnimationTrack {
                target: ring
                property: "opacity"
                values: [1, 0]
            }
            AnimationTrack {
                target: pillar
                property: "opacity"
                times: [0, effect.windUp, effect.windUp + 1]
                values: [0, 0.65, 0]
            }
        }
    }

    Prop {
        id: ring
        y: 0.6
        mesh: "Shapes/Ring"
        material: "Materials/Additive"
        color: effect.color
    }
    Prop {
        id: pillar
        scale: Qt.vector3d(8, effect.pillarHeight, 8)
        mesh: "Markers/Pillar"
        material: "Materials/Additive"
        color: effect.color
    }
}
