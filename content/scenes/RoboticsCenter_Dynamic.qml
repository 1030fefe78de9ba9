import QtQuick
import QtQuick3D
import Starstead

// A drone on its test flight, and the sparks of the assembly arm.
RegionExtras {
    id: extras

    SpinningProp {
        position: Qt.vector3d(2.4, 0, 2.4)
        speed: 0.14 * extras.workPace

        Prop {
            position: Qt.vector3d(4.6, 6.6, 0)
            eulerRotation.y: 180
            scale: Qt.vector3d(0.4, 0.4, 0.4)
            mesh: "Parts/Drone"
        }
    }
    Node {
        position: Qt.vector3d(-0.6, 3.3, -4.2)

        ParticleSystem {
            emitting: extras.working
            playbackSpeed: extras.particlePace
            color: "#ffd070"
            rate: 12
            life: 0.5
            size: 0.8
            spread: Qt.vector3d(4, 4, 4)
            acceleration: Qt.vector3d(0, -12, 0)
        }
    }
}
