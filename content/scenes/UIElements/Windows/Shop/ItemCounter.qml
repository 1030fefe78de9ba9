import QtQuick
import QtQuick.Layouts
import Starstead

// How many of one item the player has.
Figure {
    id: figure

    property alias itemId: counter.m_ItemID

    Layout.fillWidth: true
    Layout.preferredWidth: 1

    ShopItemCounter {
        id: counter
        m_CountLabel: figure.label
        m_Icon: figure.sprite
        m_Reader: figure.reader
        m_ShakeTween: shake
    }
    TweenScale {
        id: shake
        duration: 0.12
        from: 1
        style: Tween.PingPong
        to: 1.25
    }
}
