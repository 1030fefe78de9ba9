import QtQuick
import Starstead

// A penguin that sways at the edge of the ice.
RegionExtras {
    id: extras

    Prop {
        position: Qt.vector3d(-2.4, -0.5, -1.6)
        eulerRotation.y: 215
        mesh: "Parts/Penguin"

        WaveAnimator {
            m_PerDirectionDuration: 0.9
            m_SpeedScale: extras.pace
        }
    }
}
