import QtQuick
import QtQuick3D
import Starstead

// Fireworks over the colony base. The award sets the shells off in turn.
Node {
    component Shell: ParticleSystem {
        acceleration: Qt.vector3d(0, -6, 0)
        burst: 70
        drag: 2.2
        emitting: false
        growth: 0.3
        life: 1.3
        material: "Materials/Soft"
        outward: 26
        radius: 0.5
        size: 2.4
        spread: Qt.vector3d(9, 16, 9)
    }

    MissionEndAward {
        m_Firework: [gold, rose, violet, orange, teal]
    }
    Node {
        position: Qt.vector3d(-9, -12, 2)

        Shell {
            id: gold

            color: Theme.money
        }
    }
    Node {
        position: Qt.vector3d(10, -10, 4)

        Shell {
            id: rose

            color: "#FF4F9A"
        }
    }
    Node {
        position: Qt.vector3d(0, -6, 6)

        Shell {
            id: violet

            color: "#8A5CFF"
        }
    }
    Node {
        position: Qt.vector3d(8, -16, -14)

        Shell {
            id: orange

            color: Theme.epic
        }
    }
    Node {
        position: Qt.vector3d(-10, -16, -12)

        Shell {
            id: teal

            color: Theme.accent
        }
    }
}
