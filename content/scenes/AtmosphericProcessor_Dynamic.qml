import QtQuick
import QtQuick3D
import Starstead

// A ring of light that travels up the tower, and the clean air that leaves it.
RegionExtras {
    id: extras

    Prop {
        mesh: "Parts/Halo"
        material: "Materials/Baked"

        TweenPosition {
            from: Qt.vector3d(0, 4.6, 0)
            to: Qt.vector3d(0, 9, 0)
            duration: extras.timeOrb ? 0.75 : 1.5
            style: Tween.PingPong
            autoPlay: true
        }
    }
    Node {
        y: 9
        Plume {
            color: "#c8d8fbff"
            size: 2.6
            growth: 2
            playbackSpeed: extras.particlePace
        }
    }
}
