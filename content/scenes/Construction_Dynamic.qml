import QtQuick
import QtQuick3D
import Starstead

// The crane and the welders of a construction site.
RegionExtras {
    id: extras

    Animator {
        initial: "Swing"
        speed: extras.pace

        AnimationClip {
            name: "Swing"
            duration: 8
            loop: true
            AnimationTrack {
                target: jib
                property: "eulerRotation.y"
                values: [0, 0, 85, 85, 0]
            }
        }
    }

    Prop {
        id: jib
        position: Qt.vector3d(4.8, 9.2, 4.8)
        mesh: "Parts/CraneJib"
    }
    Node {
        position: Qt.vector3d(-3.8, 4.2, -0.6)

        ParticleSystem {
            color: "#ffd070"
            rate: 14
            life: 0.6
            size: 0.8
            playbackSpeed: extras.particlePace
            spread: Qt.vector3d(5, 5, 5)
            acceleration: Qt.vector3d(0, -12, 0)
        }
    }
}
