import QtQuick
import "Planet"
import Starstead

FollowingItem {
    id: root

    ConnectionPopup {
        m_FollowTarget: root.follower
        m_MainSprite: plate
        m_OverlaySprite: sign
        m_ScaleTween: popIn
    }
    Sprite {
        id: plate
        anchors.centerIn: parent
        size: Theme.largeIcon

        TweenScale {
            id: popIn
            duration: 1.5 * Theme.slideSeconds
            easing.type: Easing.OutBack
        }
        Sprite {
            id: sign
            anchors.centerIn: parent
        }
    }
}
