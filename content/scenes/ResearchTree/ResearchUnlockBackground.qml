import QtQuick
import Starstead

NebulaBackdrop {
    id: sky

    ResearchUnlockBackground {
        m_HeaderText: header
        m_IconLoopFX: rays
        m_UnlockFX: burst
    }
    RewardRays {
        id: rays

        color: Theme.accent
        size: 7 * Theme.hugeIcon
        visible: false

        PopIn {
        }
    }
    SparkBurst {
        id: burst

        anchors.centerIn: parent
        duration: 1.4
        reach: sky.span / 3
    }
    AnimatedText {
        id: header

        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.displaySize
        stays: true
        width: parent.width - 2 * Theme.margin
        y: parent.height / 8
    }
}
