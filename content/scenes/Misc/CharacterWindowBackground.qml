import QtQuick
import Starstead

NebulaBackdrop {
    id: sky

    secondTint: Theme.experience
    tint: Theme.superior

    CharacterWindowBackground {
        m_UnlockCameraShake: shake
        m_UnlockFX: burst
    }
    Jolt {
        id: shake

        target: sky.nearStars
    }
    SparkBurst {
        id: burst

        anchors.centerIn: parent
        duration: 1.4
        reach: sky.span / 3
    }
}
