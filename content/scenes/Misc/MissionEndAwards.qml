import QtQuick
import QtQuick3D
import Starstead

// Fireworks over the colony base. Each shell bursts again and again until the award stops it.
Node {
    component Shell: ParticleSystem {
        acceleration: Qt.vector3d(0, -3, 0)
        drag: 1.6
        emitting: false
        growth: 0.3
        life: 1.5
        rate: 40
        size: 0.7
        spread: Qt.vector3d(12, 12, 12)
        burst: 60
    }

    MissionEndAward {
        m_Firework: [gold, teal, violet]
    }
    Node {
        position: Qt.vector3d(0, -16, 0)

        Shell {
            id: gold

            color: Theme.money
        }
    }
    Node {
        position: Qt.vector3d(-9, -20, 5)

        Shell {
            id: teal

            color: Theme.accent
            delay: 0.4
        }
    }
    Node {
        position: Qt.vector3d(9, -19, -3)

        Shell {
            id: violet

            color: Theme.energy
            delay: 0.8
        }
    }
}
