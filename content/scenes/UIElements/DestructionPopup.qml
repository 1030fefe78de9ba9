import QtQuick
import "Planet"
import Starstead

FollowingItem {
    id: root

    DestructionPopup {
        m_FollowTarget: root.follower
        m_ProgressBar: ring
    }
    Item {
        anchors.centerIn: parent
        // Above the finger, which would hide it.
        anchors.verticalCenterOffset: -Theme.hugeIcon
        height: ring.height
        width: ring.width

        Plate {
            radius: width / 2
        }
        RadialProgress {
            id: ring
            fill: Theme.bad
        }
        Sprite {
            anchors.centerIn: parent
            name: "icon_demolish"
            size: Theme.largeIcon
        }
    }
}
