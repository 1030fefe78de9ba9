import QtQuick
import QtQuick3D
import Starstead

// The intake fan and the flare.
RegionExtras {
    id: extras

    SpinningProp {
        position: Qt.vector3d(-2.8, 2.3, -2.8)
        mesh: "Parts/Rotor"
        speed: 0.6 * extras.workPace
    }
    Node {
        position: Qt.vector3d(4.4, 9.6, -4)

        ParticleSystem {
            emitting: extras.working
            playbackSpeed: extras.particlePace
            color: "#ffc050"
            endTint: "#ff3010"
            rate: 10
            life: 0.7
            size: 2.4
            growth: 0.4
            velocity: Qt.vector3d(0.4, 4, -0.3)
            spread: Qt.vector3d(0.6, 0.6, 0.6)
        }
    }
}
