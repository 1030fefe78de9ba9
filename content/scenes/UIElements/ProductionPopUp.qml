import QtQuick
import "Planet"
import Starstead

RisingText {
    id: root

    fade.onFinished: popUp.TweenDone()

    ProductionPopUp {
        id: popUp
        m_FollowTarget: root.follower
        m_Sprite: root.sprite
        m_AmountLabel: root.label
        m_MovementTween: root.movement
        m_FadeTween: root.fade
    }
}
