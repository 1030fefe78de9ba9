import QtQuick
import Starstead

// Lifts on the outside of the towers.
RegionExtras {
    id: extras

    Prop {
        mesh: "Parts/Lift"

        UpDownAnimator {
            m_StartPos: Qt.vector3d(4, 2.4, 0.3)
            m_EndPos: Qt.vector3d(4, extras.level >= 3 ? 9 : extras.level === 2 ? 5.6 : 4, 0.3)
            m_Speed: 1.5
            m_AnimEnabled: extras.working
            m_SpeedScale: extras.pace
        }
    }
    Prop {
        mesh: "Parts/Lift"
        eulerRotation.y: 90
        opacity: extras.level >= 2 ? 1 : 0

        UpDownAnimator {
            m_StartPos: Qt.vector3d(-5.7, 0.4, 3.4)
            m_EndPos: Qt.vector3d(-5.7, 4, 3.4)
            m_Speed: 1.5
            m_AnimEnabled: extras.working
            m_SpeedScale: extras.pace
        }
    }
}
