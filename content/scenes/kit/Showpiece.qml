import QtQuick
import QtQuick.Layouts
import Starstead

// A large picture in a halo, as the subject of an offer or a reward.
Item {
    id: piece

    property color glow: Theme.accent
    property alias icon: picture.name
    property real size: 2 * Theme.hugeIcon
    readonly property alias sprite: picture

    Layout.alignment: Qt.AlignHCenter
    implicitHeight: size
    implicitWidth: size

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(piece.glow, 0.1)
        radius: width / 2
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(piece.glow, 0.1)
        radius: width / 2
        scale: 0.8
    }
    Sparkles {
        anchors.centerIn: parent
        color: piece.glow
        height: width
        rate: 8
        width: piece.size / 2
    }
    Sprite {
        id: picture
        anchors.centerIn: parent
        size: piece.size * 0.62
    }
}
