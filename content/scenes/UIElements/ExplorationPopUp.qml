import QtQuick
import "Planet"
import Starstead

RisingText {
    id: root

    seconds: 2.5
    fade.onFinished: popUp.TweenDone()

    ExplorationPopup {
        id: popUp
        m_FollowTarget: root.follower
        m_Sprite: root.sprite
        m_AmountLabel: root.label
        m_MovementTween: root.movement
        m_FadeTween: root.fade
    }
}
