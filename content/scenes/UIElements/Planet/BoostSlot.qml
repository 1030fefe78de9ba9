import QtQuick
import Starstead

Button {
    id: button

    required property int slot
    required property BoostBar bar

    objectName: "Boost Slot " + (slot + 1)
    // The slots are read together, not in turns with the buttons across the screen.
    reader.m_ManualPositionOrder: slot
    reader.m_ManualPositionParent: parent
    onClicked: bar.BoostSlotClick(slot)

    BoostSlotButton {
        m_SlotIndex: button.slot
        m_BoostIcon: icon
        m_ProgressBar: remaining
        m_EmptyTween: pulse
        m_ActivationFX: burst
    }
    Plate {
        anchors.margins: 2
        radius: width / 2
    }
    RadialProgress {
        id: remaining
        anchors.fill: parent
        anchors.margins: 2
        fill: Theme.energy
        thickness: 3
    }
    Sprite {
        id: icon
        anchors.centerIn: parent
        // As large as the icons of the HUD's other round buttons, so that the level on a lock can be read.
        size: Theme.icon + Theme.tight

        TweenScale {
            id: pulse
            duration: 4 * Theme.slideSeconds
            easing.type: Easing.InOutSine
            from: 1
            style: Tween.PingPong
            to: 0.75
        }
    }
    Burst {
        id: burst
    }
}
